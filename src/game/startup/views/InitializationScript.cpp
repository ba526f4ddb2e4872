#include "game/startup/views/InitializationScript.h"

#include "engine/scene/Screen.h"

#include "game/editor/levelrunner/LevelRunnerService.h"
#include "game/startup/PipelineCommands.h"
#include "game/startup/PlatformCommands.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/localization/ModuleTexts.h"
#include "kestrel/template/configs/FirebaseRemoteConfigDefaultValuesGetter.h"

namespace Game::Initialization {
namespace {

struct StartupState {
    bool HasBegun = false;
    bool HasFallenBack = false;
};

/// Frames follow each other without waiting until the first screen is up, or for as long as a screen may take to load.
/// Not a member: the first screen replaces this scene on the way.
Task<> HurryToFirstScreen(Kestrel::Platform::Navigator::INavigator* navigator)
{
    using Kestrel::Platform::Navigator::NavigateProgress;
    constexpr double Patience = 10;

    const Screen::Hurry hurry;
    const Owner listener;
    bool isUp = false;
    navigator->OnNavigationProgressUpdated.Subscribe(&listener, [&isUp](const auto&, NavigateProgress progress) {
        isUp |= progress == NavigateProgress::NavigationLoaderCompleted;
    });
    const double end = Time::Real() + Patience;
    co_await Wait::Until([&] { return isUp || Time::Real() > end; });
    // What the first screen did not read of them, a later reader parses for itself.
    Kestrel::Template::Configs::FirebaseRemoteConfigDefaultValuesGetter::ForgetParsed();
}

} // namespace

REGISTER_QML_TYPE(InitializationScript)

void InitializationScript::OnStart()
{
    // The navigator comes back to this scene when the first screen fails; the services are all there by then.
    // The game then tries a screen that needs less, once, and says that it failed only when that fails too.
    auto& state = Static<StartupState>();
    const bool hasFailedForGood = state.HasFallenBack;
    if (m_FailureNotice.Item())
        m_FailureNotice.SetActive(hasFailedForGood);
    if (!std::exchange(state.HasBegun, true))
        return (void)StartGame();
    m_ProgressBar->SetProgress(1);
    if (!std::exchange(state.HasFallenBack, true))
        m_InitializationNavigation->NavigateAfterFailure(
            Object().GetContainer().Resolve<Kestrel::Platform::Navigator::INavigator>());
}

void InitializationScript::OnUpdate()
{
    UpdateProgressSlider();
}

void InitializationScript::UpdateProgressSlider()
{
    if (m_InitializationCommandExecutor && m_ProgressBar)
        m_ProgressBar->SetProgress(m_InitializationCommandExecutor->NormalizedProgress());
}

Task<> InitializationScript::StartGame()
{
    m_Logger.Information("Initialize Start");
    // The texts and the remote settings' defaults are read beside the commands that come before their first readers.
    Kestrel::Platform::Localization::ModuleTexts::ReadAhead();
    Kestrel::Template::Configs::FirebaseRemoteConfigDefaultValuesGetter::ReadAhead();
    // What the start waits for between its frames is work.
    const Screen::Hurry hurry;
    Container& services = Object().GetContainer();
    GameInstaller::Install(services);
    BindPendingFeatures(services);
    CreateInitializationPipe();
    m_InitializationNavigation->PrepareScreens();

    Stopwatch stopwatch;
    co_await StartGameInitialization();
    stopwatch.Stop();
    m_Logger.Information("Initialize Complete");
    TrackApplicationInitTime(stopwatch);

    if (Features::LevelRunner::LevelRunnerService::IsBatchMode()) {
        co_await Features::LevelRunner::LevelRunnerService::RunBatchSteps(&services);
        co_return;
    }
    co_await m_ProgressBar->WaitForFulfilment();
    auto& navigator = services.Resolve<Kestrel::Platform::Navigator::INavigator>();
    HurryToFirstScreen(&navigator);
    m_InitializationNavigation->Navigate(navigator);
}

void InitializationScript::CreateInitializationPipe()
{
    m_InitializationCommandExecutor = std::make_unique<InitializationCommandExecutor>(Object().GetContainer());
    AddMainPipeline(*m_InitializationCommandExecutor);
}

Task<> InitializationScript::StartGameInitialization()
{
    return m_InitializationCommandExecutor->ExecuteAsync();
}

void InitializationScript::TrackApplicationInitTime(const Stopwatch& stopwatch)
{
    GameInitializationCompleteAction report;
    report.InitTime = static_cast<float>(stopwatch.ElapsedSeconds());
    TrackInitTime(Object().GetContainer().Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>(), m_Logger,
        std::move(report), *m_InitializationCommandExecutor);
}

} // namespace Game::Initialization
