/*
 * Declares the system that decides whether and when an interruption popup may open. A caller
 * starts a flow with RunInterruptionFlow and gets no task back; the player's answer returns
 * through InterruptionPopupClosed. What the flows know of each other lies in the cancellation
 * source, the popup handle and the count of waiting overflows.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupTilesCountParticipant.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MahjongGameInterruptionPopup {

/// An exit and a full hand can come within the same moment. Their popups never queue up behind each other, and none
/// opens for a level that is over.
class MahjongGameInterruptionPopupSystem final : public IMahjongGameInterruptionPopupSystem, public Owner {
public:
    MahjongGameInterruptionPopupSystem(IMahjongGameInterruptionService& service,
        IMahjongGameInterruptionPopupTilesCountParticipant& tilesCount,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Levels::ILevelsService& levels,
        Kestrel::Platform::Navigator::INavigator& navigator, MahjongGame::IMahjongGameSystem& gameSystem,
        MahjongGame::IMahjongService& board, ShopPopup::IShopPopupSystem& shop,
        Advertising::IAdvertisingSystem& advertising,
        std::vector<IMahjongGameInterruptionPopupParticipant*> participants);

    void Init() override;
    void RunInterruptionFlow(bool exit) override;
    void InterruptionPopupClosed(bool closedWithContinue) override;

private:
    using Stakes = std::vector<MahjongGameInterruptionViewData>;

    // May end without a popup: it yields to an overflow, and leaves for the lobby when no stake is
    // active.
    Task<> RunExitFlow(CancellationToken levelEnded);
    // Unlike the exit, it waits out an open popup, and the subscribers' pre-show tasks as well.
    Task<> RunHandOverflowFlow(CancellationToken levelEnded);
    Task<> WaitForHand(CancellationToken levelEnded);
    Stakes CollectStakes();
    void ShowPopup(const std::string& key, Stakes stakes);
    // The handle stays set after its popup has closed, so the disposed state has to be asked too.
    bool HasPopup() const { return m_Popup && !m_Popup->IsDisposed(); }
    void EndFlows();

    IMahjongGameInterruptionService& m_Service;
    IMahjongGameInterruptionPopupTilesCountParticipant& m_TilesCount;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    MahjongGame::IMahjongGameSystem& m_GameSystem;
    MahjongGame::IMahjongService& m_Board;
    ShopPopup::IShopPopupSystem& m_Shop;
    Advertising::IAdvertisingSystem& m_Advertising;
    // Not owned and used without a null check; their order is the order of the stakes.
    std::vector<IMahjongGameInterruptionPopupParticipant*> m_Participants;

    // One source for both kinds of flow: Restart ends those under way, and later ones take a fresh
    // token.
    CancellationTokenSource m_Flows;
    Kestrel::Platform::PopupManager::PopupPtr m_Popup;
    // A count and not a flag, since several overflow flows may wait at once. A flow that shows its
    // popup sets m_Popup before the count falls, so an exit flow finds one or the other.
    int m_WaitingOverflows = 0;
    // Set by a win and cleared by the next level start; no flow begins while it is true.
    bool m_IsLevelWon = false;
};

} // namespace Features::MahjongGameInterruptionPopup
