/*
 * Holds the restart flow's collaborators as references, so they must outlive this system and its
 * running tasks. The public calls choose between the lobby and an offer. The private tasks make up
 * the offer, with the live-ops display first and the popup second.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/levelend/mahjonggamerestartpopup/IMahjongGameRestartPopupSystem.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::MahjongGameRestartPopup {

class MahjongGameRestartPopupSystem final : public IMahjongGameRestartPopupSystem, public Owner {
public:
    using IAutomaticDisplay = Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;

    MahjongGameRestartPopupSystem(Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Lives::ILivesService& lives,
        IAutomaticDisplay& automaticDisplay, MahjongGame::IMahjongGameSystem& gameSystem)
        : m_Navigator(navigator),
          m_Popups(popups),
          m_Lives(lives),
          m_AutomaticDisplay(automaticDisplay),
          m_GameSystem(gameSystem)
    {
    }

    void RunRestartFlow(bool showTryAgain) override;
    void NavigateToLobbyWithNoLivesReaction() override;

private:
    // Ends without a popup if the navigator's state changed during the display.
    Task<> OfferNewAttempt();
    // Logs a std::exception from the display and ends normally, so OfferNewAttempt still gets to
    // its popup.
    Task<> ShowLiveOps();

    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Lives::ILivesService& m_Lives;
    IAutomaticDisplay& m_AutomaticDisplay;
    // Used to block clicks while the display runs.
    MahjongGame::IMahjongGameSystem& m_GameSystem;
};

} // namespace Features::MahjongGameRestartPopup
