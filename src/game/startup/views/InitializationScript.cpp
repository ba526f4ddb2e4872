#include "game/startup/views/InitializationScript.h"

#include "game/startup/Pipelines.h"
#include "game/startup/PlatformCommands.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Game::Initialization {
namespace {

struct StartupState {
    bool HasBegun = false;
};

} // namespace

REGISTER_QML_TYPE(InitializationScript)

void InitializationScript::OnStart()
{
    // The navigator comes back to this scene when the first screen fails; the services are all there by then.
    if (std::exchange(Static<StartupState>().HasBegun, true))
        m_ProgressBar->SetProgress(1);
    else
        StartGame();
}

void InitializationScript::OnUpdate()
{
    if (m_Executor && m_ProgressBar)
        m_ProgressBar->SetProgress(m_Executor->NormalizedProgress());
}

Task<> InitializationScript::StartGame()
{
    m_Logger.Information("Initialize Start");
    Container& services = Object().GetContainer();
    GameInstaller::Install(services);
    BindPendingFeatures(services);
    m_Executor = std::make_unique<InitializationCommandExecutor>(services);
    AddMainPipeline(*m_Executor);

    Stopwatch stopwatch;
    co_await m_Executor->ExecuteAsync();
    stopwatch.Stop();
    m_Logger.Information("Initialize Complete");
    TrackInitTime(services.Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>(), m_Logger, "app_init_completed",
        stopwatch.ElapsedSeconds(), *m_Executor);

    co_await m_ProgressBar->WaitForFulfilment();
    m_InitializationNavigation->Navigate(services.Resolve<Kestrel::Platform::Navigator::INavigator>());
}

} // namespace Game::Initialization
