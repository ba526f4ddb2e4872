/*
 * Decides when the challenge may open by itself, and opens it. Init listens to navigation and
 * keeps two values, the latest progress and the screen last left. CanBeDisplayed reads the screen
 * and Display waits on the progress, so Init has to run before either is of use.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeAutoDisplaySystem.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace Kestrel::Platform::Navigator;
using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult;

void DailyWeeklyChallengeAutoDisplaySystem::Init()
{
    m_Navigator.OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            // While the challenge is disabled both remembered values stay as they were, so they
            // can lag behind the real navigation.
            if (!m_Challenge.Enabled())
                return;
            m_LastProgress = progress;
            if (progress == NavigateProgress::NavigationLeaving)
                m_LastLeftScreen = state.Name();
        });
    m_AutomaticDisplay.RegisterParticipant(*this);
}

bool DailyWeeklyChallengeAutoDisplaySystem::IsUnlocked() const
{
    // Both minimums must be met, so the higher one decides: with 10 and 15, level 12 fails and
    // level 15 passes.
    const int level = m_Progress.GetLevel();
    return m_Challenge.Enabled() && m_Challenge.IsChallengeActive() && level >= m_Challenge.MinLevel()
        && level >= m_Service.FromLevel();
}

bool DailyWeeklyChallengeAutoDisplaySystem::CanBeDisplayed(const std::string& displayPlace) const
{
    // Coming straight from the challenge scene blocks the display, so leaving it does not lead the
    // player back at once.
    return m_Service.CanDisplayInPlace(displayPlace) && IsUnlocked() && m_Service.CheckAccessDays()
        && m_LastLeftScreen != Resources::GameDailyWeeklySceneName && m_Service.CheckDailyViewLimit();
}

Task<LiveOpsAutomaticDisplayResult> DailyWeeklyChallengeAutoDisplaySystem::Display(std::string displayPlace)
{
    co_await Wait::Until([this] { return m_LastProgress == NavigateProgress::NavigationLoaderCompleted; });
    constexpr auto LobbyRoutine = "LobbyInitAnimation";
    // Sampled once, before the waits below, because the routine may have ended by the time the
    // half-second pause is decided.
    const bool lobbyAnimating = m_Routines.IsConcreteRoutineRunning(LobbyRoutine);
    if (lobbyAnimating)
        co_await Wait::NextFrame();
    m_Service.AddAutoDisplayView();

    // Places without a case of their own, such as ExitToLobbyWithEndTimer, keep the Lobby reason.
    auto reason = DailyWeeklyChallengePopupReason::Lobby;
    if (displayPlace == AutoDisplayPlaces::ExitToLobbyWithVictory)
        reason = DailyWeeklyChallengePopupReason::WinGame;
    else if (displayPlace == AutoDisplayPlaces::ExitToLobbyWithDefeat)
        reason = DailyWeeklyChallengePopupReason::Interruption;
    if (reason == DailyWeeklyChallengePopupReason::Lobby && lobbyAnimating)
        co_await Wait::Seconds(0.5);

    m_Lobby.SetLeaveDestination(LobbyLeaveDestination);
    m_System.OpenChallengeScene(reason, true);
    co_return LiveOpsAutomaticDisplayResult{
        .LiveOpsId = DailyWeeklyLiveOpsId, .Displayed = true, .TerminateQueue = true};
}

} // namespace Features::DailyWeeklyChallenge
