/*
 * Declares the side of the time task that faces the screens. One object serves as participant for
 * the lobby views, the automatic popups and the win popup, and holds no event state of its own
 * beyond the Play flag. Its answers are computed from the configs and the data provider at the
 * time of the call, so a changed flag takes effect with the next question or view refresh.
 */
#pragma once

#include "game/features/events/timetask/ITimeTaskService.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/ui/PlacePopups.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::TimeTask {

class ITimeTaskSystem {
public:
    virtual ~ITimeTaskSystem() = default;

    /// The player left the main popup with Play.
    bool IsPlayButtonPressed = false;

    virtual void Init() = 0;
};

namespace LiveOps = Kestrel::Template::Features::LiveOps;

class TimeTaskSystem final : public ITimeTaskSystem,
                             public LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
                             public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                             public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
                             public Owner {
public:
    TimeTaskSystem(ITimeTaskConfigs& configs, ITimeTaskService& service, ITimeTaskGeneralDataProvider& data,
        Kestrel::Platform::Navigator::INavigator& navigator, LiveOps::Tools::ILiveOpsServiceTools& services,
        LiveOps::Tools::ILiveOpsSystemTools& systems, Kestrel::Platform::PopupManager::IPopupManager& popups,
        IRewardsSystem& rewards);

    // Must run once the services can be used, since it subscribes, registers and preloads in one
    // go. Before it the two place displays below are null.
    void Init() override;

    std::string LiveOpsId() const override;
    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    Task<Ref<LiveOps::Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override;

    // Asked from the configs on each call, so updated settings apply without registering again.
    int DisplayPriority() const override { return m_Configs.AutomaticStartingDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Configs.AutomaticStartingDisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;

private:
    bool HasSomethingToShow() const;
    // The common way to a popup for DisplayMainPopup, GameLost and the two place displays. Display
    // takes another helper because it has to return a LiveOpsAutomaticDisplayResult and uses the
    // Play flag.
    Task<> OpenPopup(std::string place, std::string assetKey)
    {
        return Game::UI::ShowPlacePopup(&m_Popups, &m_Navigator, std::move(place), std::move(assetKey));
    }
    // Handler of OnEventLost. The argument is true while the cooldown of the lost game is still
    // running.
    void GameLost(bool withinCooldown);

    ITimeTaskConfigs& m_Configs;
    ITimeTaskService& m_Service;
    ITimeTaskGeneralDataProvider& m_Data;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IRewardsSystem& m_Rewards;
    // Shows an unseen win or loss in the lobby. It is separate from the system's own
    // participation, which follows the configured places and also accepts a running game.
    std::unique_ptr<Game::UI::PlaceAutomaticDisplay> m_LobbyForce;
    // Shows an unseen loss before a retry. A win does not open it. Its callbacks capture the
    // system, so neither display may outlive it.
    std::unique_ptr<Game::UI::PlaceAutomaticDisplay> m_BeforeTryAgain;
};

} // namespace Features::TimeTask
