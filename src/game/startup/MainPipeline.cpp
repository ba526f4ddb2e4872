#include "game/startup/DebugConsoleInitCommand.h"
#include "game/startup/PipelineCommands.h"
#include "kestrel/platform/backgroundstate/BackgroundStateMonitorInitCommand.h"
#include "kestrel/platform/reinitialization/ReinitializationInitCommand.h"
#include "kestrel/template/crashreporting/CrashReportingCommands.h"
#include "kestrel/template/preferenceswrapper/PreferencesWrapperInitializationCommand.h"

namespace Game::Initialization {

void AddMainPipeline(InitializationCommandExecutor& executor)
{
    executor.Add<Kestrel::Template::PreferencesWrapper::PreferencesWrapperInitializationCommand>();
    executor.Add<Kestrel::Template::CrashReporting::LoggerInitCommand>();
    executor.Add<DebugConsoleInitCommand>();
    executor.Add<Kestrel::Platform::Reinitialization::ReinitializationInitCommand>();
    executor.Add<Kestrel::Platform::BackgroundState::BackgroundStateMonitorInitCommand>();
}

} // namespace Game::Initialization
