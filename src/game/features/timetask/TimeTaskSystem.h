/*
 * Plugs one live ops feature into the places where the game can show it: its main popup and views,
 * automatic display, and the win popup's sub-popups. The system takes part in automatic display
 * itself, with priority and cooldown from the config, and owns two further participants that
 * present results. Those open popups through a callback, so they need not know the system's type.
 * Services come in by reference and are not owned, so they must outlive the objects that hold
 * them.
 */
#pragma once

#include "game/features/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/timetask/ITimeTaskService.h"
#include "game/features/timetask/TimeTaskProviders.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::TimeTask {

// Not a pure interface: the flag below is stored here, so callers read and write it directly,
// without a virtual call.
class ITimeTaskSystem {
public:
    virtual ~ITimeTaskSystem() = default;

    /// The player left the main popup with Play.
    bool IsPlayButtonPressed = false;

    virtual void Init() = 0;
};

namespace LiveOps = Kestrel::Template::Features::LiveOps;

/// Opens a popup at a place and ends when it is gone.
using TimeTaskPopupOpener = std::function<Task<>(std::string place, std::string assetKey)>;

/// Shows a result that the player has not seen, at its own places and without cooldown.
class TimeTaskResultAutomaticDisplay final
    : public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Owner {
public:
    TimeTaskResultAutomaticDisplay(std::string liveOpsId, std::vector<std::string> places, bool onlyLoser,
        std::string popup, int priority, ITimeTaskGeneralDataProvider& data,
        LiveOps::Tools::ILiveOpsServiceTools& services, TimeTaskPopupOpener open);

    std::string LiveOpsId() const override { return m_LiveOpsId; }
    int DisplayPriority() const override { return m_Priority; }
    std::int64_t DisplayCooldown() const override { return 0; }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    // The place is taken by value so that the task can keep its own copy: a reference could dangle
    // if the caller's string went away while the task was suspended.
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    bool HasResult() const;

    std::string m_LiveOpsId;
    std::vector<std::string> m_Places;
    bool m_OnlyLoser;
    std::string m_Popup;
    int m_Priority;
    ITimeTaskGeneralDataProvider& m_Data;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    // Whatever the callback captures must live as long as this object.
    TimeTaskPopupOpener m_Open;
};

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

    void Init() override;

    std::string LiveOpsId() const override;
    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    Task<Ref<LiveOps::Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override;

    // Asked of the config at each call and not stored, unlike the result displays, whose priority
    // is fixed when they are made.
    int DisplayPriority() const override { return m_Configs.AutomaticStartingDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Configs.AutomaticStartingDisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;

private:
    bool HasSomethingToShow() const;
    // Has the signature of TimeTaskPopupOpener, so a lambda that forwards to it can serve as one.
    Task<> OpenPopup(std::string place, std::string assetKey);
    void GameLost(bool withinCooldown);

    ITimeTaskConfigs& m_Configs;
    ITimeTaskService& m_Service;
    ITimeTaskGeneralDataProvider& m_Data;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IRewardsSystem& m_Rewards;
    // Both are null until assigned. As the last members they are destroyed first, before the rest
    // of the system that their callbacks may reach.
    std::unique_ptr<TimeTaskResultAutomaticDisplay> m_LobbyForce;
    std::unique_ptr<TimeTaskResultAutomaticDisplay> m_BeforeTryAgain;
};

} // namespace Features::TimeTask
