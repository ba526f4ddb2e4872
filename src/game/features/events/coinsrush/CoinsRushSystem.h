/*
 * Declares what the event shows the player: one system object that answers the lobby views, the
 * automatic displays, the win popup, the interruption popup and reinitialization, and a small
 * helper class for the two forced displays. The system owns both helpers and shares the display
 * data presenter type and the live ops services type with them. A helper opens nothing by itself:
 * it is handed a callback of the same shape as the system's ShowMainPopup, taking a place, a main
 * popup key and a cooldown popup key. The two flags for the tutorial and the Play button live in
 * the system, where the views set them and the displays can read them.
 */
#pragma once

#include "game/features/events/coinsrush/CoinsRushPresenters.h"
#include "game/features/events/coinsrush/ICoinsRushService.h"
#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Features::CoinsRush {

namespace LiveOps = Kestrel::Template::Features::LiveOps;

/// Opens the main popup, or the cooldown popup, at a place; ends when it is gone.
using CoinsRushMainPopupDisplay = std::function<Task<bool>(std::string place, std::string main, std::string cooldown)>;

/// One of the two displays that show the run by themselves: before a retry, and in the lobby after news.
class CoinsRushForcedAutomaticDisplay final
    : public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Owner {
public:
    // The presenter and the services are kept as references and must outlive this object, while
    // the id and the callback are held by value. Both forced displays are built from this one
    // class, so beforeTryAgain and the priority are what set them apart.
    CoinsRushForcedAutomaticDisplay(std::string liveOpsId, bool beforeTryAgain, int priority,
        CoinsRushSystemDisplayDataPresenter& presenter, LiveOps::Tools::ILiveOpsServiceTools& services,
        CoinsRushMainPopupDisplay display);

    std::string LiveOpsId() const override { return m_LiveOpsId; }
    int DisplayPriority() const override { return m_Priority; }
    // Zero asks for no pause between two showings, whereas the system's own display takes its
    // cooldown from the presenter.
    std::int64_t DisplayCooldown() const override { return 0; }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    std::string m_LiveOpsId;
    bool m_BeforeTryAgain;
    int m_Priority;
    CoinsRushSystemDisplayDataPresenter& m_Presenter;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    // The bool in the result says whether a popup opened, as with ShowMainPopup, so a display can
    // tell a real showing from one where there was nothing to open.
    CoinsRushMainPopupDisplay m_Display;
};

/// Decides what the player sees where: the lobby icon and its popup, the automatic displays, the win popup's part and
/// the interruption popup's row.
class CoinsRushSystem final : public ICoinsRushSystem,
                              public LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
                              public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                              public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
                              public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
                              public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                              public Owner {
public:
    // Every argument is a reference to an object owned elsewhere, and each of them has to live
    // longer than this system.
    CoinsRushSystem(ICoinsRushService& service, CoinsRushSystemDisplayDataPresenter& presenter,
        LiveOps::Tools::ILiveOpsServiceTools& services, LiveOps::Tools::ILiveOpsSystemTools& systems,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Kestrel::Platform::Navigator::INavigator& navigator,
        GameEventsManager::IGameEventsManagerSystem& eventsManager,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    bool IsCanShowTutorial() const override { return m_IsCanShowTutorial; }
    void SetIsCanShowTutorial(bool value) override { m_IsCanShowTutorial = value; }
    // CoinsRushPanelsHost sets this before it closes the progress panel, so the flag is already
    // true when the popup ends.
    bool IsPlayButtonPressed() const override { return m_IsPlayButtonPressed; }
    void SetIsPlayButtonPressed(bool value) override { m_IsPlayButtonPressed = value; }
    void Init() override;

    std::string LiveOpsId() const override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    // The string comes by value because the work may go on after the caller has returned; a
    // reference could dangle across a suspension. The same holds for the other task methods here.
    Task<Ref<LiveOps::Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override;
    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;

    // Priority and cooldown are asked of the presenter on each call rather than stored, so nothing
    // here has to be refreshed when its answer changes.
    int DisplayPriority() const override { return m_Presenter.AutomaticDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Presenter.AutomaticDisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;
    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    /// Whether a popup opened: the cooldown popup's key may be empty.
    Task<bool> ShowMainPopup(std::string place, std::string mainKey, std::string cooldownKey);

    ICoinsRushService& m_Service;
    CoinsRushSystemDisplayDataPresenter& m_Presenter;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    GameEventsManager::IGameEventsManagerSystem& m_EventsManager;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    Logger m_Logger = LoggerCreator::ForChannel("CoinsRushSystem");
    // Both are null until they are assigned. Being declared after the references and the logger,
    // they are destroyed before them.
    std::unique_ptr<CoinsRushForcedAutomaticDisplay> m_BeforeTryAgain;
    std::unique_ptr<CoinsRushForcedAutomaticDisplay> m_LobbyForce;
    // Both flags live in memory and start as false with each new system object.
    bool m_IsCanShowTutorial = false;
    bool m_IsPlayButtonPressed = false;
};

} // namespace Features::CoinsRush
