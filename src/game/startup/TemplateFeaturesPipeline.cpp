#include "game/startup/Pipelines.h"
#include "kestrel/template/devicefeedback/DeviceFeedbackInitCommand.h"
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"
#include "kestrel/template/filestorage/FileStorageInitCommand.h"
#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"

namespace Game::Initialization {

void AddTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::Features::InternetConnection::InternetConnectionServiceInitCommand>();
    executor.Add<Kestrel::Template::Features::FileStorage::FileStorageInitCommand>();
    executor.Add<Kestrel::Template::DeviceFeedback::DeviceFeedbackInitCommand>();
    executor.Add<Kestrel::Template::Features::Downloading::DownloadingServiceInitCommand>();
}

} // namespace Game::Initialization
