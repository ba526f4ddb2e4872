/*
 * Routes the player after a lost level. A wish to retry with a life left leads through the
 * live-ops display to the restart popup; anything else goes to the lobby, marked as an entry after
 * defeat. RunRestartFlow does not wait for the offer to finish.
 */
#include "game/features/levelend/mahjonggamerestartpopup/MahjongGameRestartPopupSystem.h"

#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::MahjongGameRestartPopup {

using namespace Kestrel::Platform::PopupManager;

void MahjongGameRestartPopupSystem::RunRestartFlow(bool showTryAgain)
{
    if (showTryAgain && m_Lives.LivesCount() > 0)
        OfferNewAttempt();
    else
        NavigateToLobbyWithNoLivesReaction();
}

void MahjongGameRestartPopupSystem::NavigateToLobbyWithNoLivesReaction()
{
    m_Navigator.Navigate(Lobby::LobbyConstants::Navigation::Name,
        {{Lobby::LobbyConstants::EnterToLobbyReasonParam, Lobby::EnterToLobbyReason::AfterDefeat}});
}

Task<> MahjongGameRestartPopupSystem::OfferNewAttempt()
{
    // The player may leave the screen while the display runs, so the state is compared before and
    // after it; otherwise the popup could open over another screen.
    const auto screen = m_Navigator.CurrentState();
    co_await ShowLiveOps();
    if (m_Navigator.CurrentState() == screen)
        m_Popups.ShowPopup(MahjongGameRestartPopupConstants::PopupKey, ShowParams::Silent(PopupLayers::Game));
}

Task<> MahjongGameRestartPopupSystem::ShowLiveOps()
{
    m_GameSystem.SetPreventClicks(true);
    // The guard lifts the block on every way out of the task, exceptions included.
    ScopeGuard allowClicks([this] { m_GameSystem.SetPreventClicks(false); });
    try {
        co_await m_AutomaticDisplay.AutomaticDisplay(MahjongGameRestartPopupConstants::AutomaticDisplayPlace);
    } catch (const std::exception&) {
        // The level is lost either way, and the player needs the popup to get on.
        LogUnhandled(std::current_exception());
    }
}

} // namespace Features::MahjongGameRestartPopup
