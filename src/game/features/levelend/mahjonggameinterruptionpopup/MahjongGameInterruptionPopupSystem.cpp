/*
 * Runs the two ways a level is interrupted, a full hand and a player's exit, each as a coroutine
 * that waits for the hand to settle, collects what is at stake and may show a popup. The flows
 * share the popup handle, the count of waiting overflows and one cancellation source, through
 * which a win, an interrupted level or a navigation away ends them together.
 * InterruptionPopupClosed then passes the player's answer on to the subscribers.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupSystem.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::MahjongGameInterruptionPopup {

using namespace MahjongGameInterruptionPopupConstants;
using namespace Kestrel::Platform::PopupManager;

MahjongGameInterruptionPopupSystem::MahjongGameInterruptionPopupSystem(IMahjongGameInterruptionService& service,
    IMahjongGameInterruptionPopupTilesCountParticipant& tilesCount, IPopupManager& popups,
    Levels::ILevelsService& levels, Kestrel::Platform::Navigator::INavigator& navigator,
    MahjongGame::IMahjongGameSystem& gameSystem, MahjongGame::IMahjongService& board, ShopPopup::IShopPopupSystem& shop,
    Advertising::IAdvertisingSystem& advertising, std::vector<IMahjongGameInterruptionPopupParticipant*> participants)
    : m_Service(service),
      m_TilesCount(tilesCount),
      m_Popups(popups),
      m_Levels(levels),
      m_Navigator(navigator),
      m_GameSystem(gameSystem),
      m_Board(board),
      m_Shop(shop),
      m_Advertising(advertising),
      m_Participants(std::move(participants))
{
}

void MahjongGameInterruptionPopupSystem::Init()
{
    m_Levels.OnHandOverflow.Subscribe(this, [this] { RunInterruptionFlow(false); });
    // Shop popups requested for other places do not count for this feature.
    m_Shop.ShowPopupDisplayRequested.Subscribe(this, [this](const std::string& place) {
        if (place == ShopGamePlace)
            m_Service.IncreaseShopPopupDisplayedCount();
    });

    m_Levels.OnLevelStarted.Subscribe(this, [this] { m_IsLevelWon = false; });
    m_Levels.OnLevelInterrupted.Subscribe(this, &MahjongGameInterruptionPopupSystem::EndFlows);
    m_Levels.OnWinLevel.Subscribe(this, [this] {
        // EndFlows stops what is under way; the flag turns away requests that come after the win,
        // until the next level starts.
        m_IsLevelWon = true;
        EndFlows();
    });
    // A screen that replaces the board, as a cloud state's loading does, takes the level along: a popup that waited
    // for the layer would show the hand of a board that is gone, over whatever came.
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this,
        [this](const Kestrel::Platform::Navigator::INavigateState&,
            Kestrel::Platform::Navigator::NavigateProgress progress) {
            if (progress == Kestrel::Platform::Navigator::NavigateProgress::NavigationLeaving)
                EndFlows();
        });
}

void MahjongGameInterruptionPopupSystem::RunInterruptionFlow(bool exit)
{
    if (m_IsLevelWon)
        return;
    // A flow keeps the token of its start, so a later Restart ends it without touching flows that
    // start afterwards.
    if (exit)
        RunExitFlow(m_Flows.Token());
    else
        RunHandOverflowFlow(m_Flows.Token());
}

void MahjongGameInterruptionPopupSystem::InterruptionPopupClosed(bool closedWithContinue)
{
    // Giving up also ends an overflow flow that waits behind the popup. After "play on" that flow
    // goes on, and may open its own popup once this one is gone.
    if (!closedWithContinue)
        m_Flows.Restart();
    OnInterruptionPopupClosed.SafeInvoke(closedWithContinue);
}

Task<> MahjongGameInterruptionPopupSystem::RunExitFlow(CancellationToken levelEnded)
{
    co_await WaitForHand(levelEnded);
    // The exit is dropped, not queued, when an overflow flow is under way or a popup is open. The
    // test follows the wait because either may have come up in the meantime.
    if (m_WaitingOverflows > 0 || HasPopup())
        co_return;

    Stakes stakes = CollectStakes();
    // One active stake is enough for the popup, which then gets the inactive ones too. With none
    // active the player goes straight to the lobby.
    if (std::ranges::any_of(stakes, &MahjongGameInterruptionViewData::Active)) {
        ShowPopup(View::ExitPopupResourceKey, std::move(stakes));
    } else {
        m_Navigator.Navigate(Lobby::LobbyConstants::Navigation::Name,
            {{Lobby::LobbyConstants::EnterToLobbyReasonParam, Lobby::EnterToLobbyReason::AfterDefeat}});
    }
}

Task<> MahjongGameInterruptionPopupSystem::RunHandOverflowFlow(CancellationToken levelEnded)
{
    // Raised before the first wait, so that an exit flow of the same moment sees it. The guard
    // lowers it again also when a cancellation throws out of the coroutine.
    ++m_WaitingOverflows;
    ScopeGuard waited([this] { --m_WaitingOverflows; });
    co_await WaitForHand(levelEnded);
    // An exit popup may be open. The overflow waits for it to go, where an exit in the same place
    // would give up.
    co_await Wait::While([this] { return HasPopup(); }, levelEnded);

    // The stakes are read before the pre-show tasks run; the completion percent is read later, in
    // ShowPopup.
    Stakes stakes = CollectStakes();
    std::vector<Task<>> preShowActions;
    OnHandOverflowPreShowPopupActions.SafeInvoke(preShowActions);
    // The tasks are joined without the token, so a level that ends while they run is noticed by
    // the wait and the check that follow.
    co_await WhenAll(std::move(preShowActions));
    // Asked for only once it can show: a queued popup is not taken back, and a screen that replaces the board
    // meanwhile, as a loaded cloud state's does, ends the flow before it asks, also once its gates have closed the
    // popups in the way. Every other layer lies above this one.
    co_await Wait::While([this] { return m_Popups.HasPopups() || m_Navigator.IsNavigating(); }, levelEnded);
    levelEnded.ThrowIfCancellationRequested();

    // Comes after the last check, so a cancelled flow does not announce an interruption.
    m_Advertising.GameWillBeInterrupted();
    ShowPopup(View::HandOverflowPopupResourceKey, std::move(stakes));
}

Task<> MahjongGameInterruptionPopupSystem::WaitForHand(CancellationToken levelEnded)
{
    m_Board.PauseGame();
    // Both conditions are tested together, so the wait goes on if one begins as the other ends.
    co_await Wait::While(
        [this] { return m_GameSystem.HandAnimationsInProgress() || m_GameSystem.IsGameHandFirePaused(); }, levelEnded);
    m_Board.UnpauseGame();
}

MahjongGameInterruptionPopupSystem::Stakes MahjongGameInterruptionPopupSystem::CollectStakes()
{
    // Tile progress comes first, then the participants in their given order. Inactive entries are
    // kept; RunExitFlow looks at their flags itself.
    Stakes stakes{m_TilesCount.GetMahjongGameTileCountingData(m_Service.GetFieldCompletionWarningPercent())};
    for (IMahjongGameInterruptionPopupParticipant* participant : m_Participants)
        stakes.push_back(participant->GetMahjongGameInterruptionViewData());
    return stakes;
}

void MahjongGameInterruptionPopupSystem::ShowPopup(const std::string& key, Stakes stakes)
{
    const MahjongGameInterruptionPopupData data{m_TilesCount.FieldCompletionPercent(), std::move(stakes)};
    // The handle is kept so that HasPopup and EndFlows can tell whether this popup is still there.
    m_Popup = m_Popups.ShowPopup(key, ShowParams::Silent(PopupLayers::Game, {{Parameters::Data, data}}));
}

void MahjongGameInterruptionPopupSystem::EndFlows()
{
    // Cancelling comes first: an overflow flow may be waiting for the very popup that closes next,
    // and must not take that as leave to open another.
    m_Flows.Restart();
    if (HasPopup())
        m_Popups.ClosePopup(m_Popup->Name());
}

} // namespace Features::MahjongGameInterruptionPopup
