#include "game/startup/Pipelines.h"
#include "kestrel/template/devicefeedback/DeviceFeedbackInitCommand.h"
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"
#include "kestrel/template/filestorage/FileStorageInitCommand.h"
#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"
#include "kestrel/template/soundsystem/SoundSystemInitCommand.h"
#include "kestrel/template/support/SupportSystemInitCommand.h"
#include "kestrel/template/vibration/VibrationCommands.h"

namespace Game::Initialization {

void AddTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::Features::InternetConnection::InternetConnectionServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::FileStorage::FileStorageInitCommand>();
    executor.Add<Kestrel::Template::SoundSystem::SoundSystemInitCommand>();
    executor.Add<Kestrel::Template::DeviceFeedback::DeviceFeedbackInitCommand>();
    executor.Add<Kestrel::Template::Features::Support::SupportSystemInitCommand>();
    executor.Add<Kestrel::Template::Features::Downloading::DownloadingServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::Vibration::VibrationInitCommand>();
    executor.AddDebugBuildCommand<Kestrel::Template::Features::Vibration::VibrationDebuggingInitCommand>();
}

} // namespace Game::Initialization
