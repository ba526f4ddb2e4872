/*
 * Declares the display side of the event, which answers the lobby, the automatic displays, the win
 * popup and the interruption popup through one class. Each host sees its own participant
 * interface, and the answers are drawn from the same service and data provider, so the places
 * agree on the state of the match. The class changes no match state; it reads the flags and opens
 * popups. Init has to run before any host can call back, since the registrations are made there.
 */
#pragma once

#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "game/features/events/tugmatch/ITugMatchService.h"
#include "game/features/events/tugmatch/TugMatchParticipants.h"
#include "game/features/events/tugmatch/TugMatchProviders.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/ui/PlacePopups.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::TugMatch {

class ITugMatchSystem {
public:
    virtual ~ITugMatchSystem() = default;

    /// The player left the main popup with Play.
    bool IsPlayButtonPressed = false;

    virtual void Init() = 0;
};

namespace LiveOps = Kestrel::Template::Features::LiveOps;

/// Joins the rules to the lobby's icon and popup, the automatic displays, the win popup and the exit popup.
class TugMatchSystem final : public ITugMatchSystem,
                             public LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
                             public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                             public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
                             public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
                             public Owner {
public:
    // Keeps references and registers nothing; the arguments must outlive the system.
    TugMatchSystem(ITugMatchConfigs& configs, ITugMatchService& service, ITugMatchGeneralDataProvider& data,
        ITugMatchAvatarsAndThemesProvider& looks, LiveOps::Tools::ILiveOpsServiceTools& services,
        LiveOps::Tools::ILiveOpsSystemTools& systems, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Platform::Navigator::INavigator& navigator, IRewardsSystem& rewards, Profile::IProfileSystem& profile,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet,
        GameEventsManager::IGameEventsManagerSystem& events);

    // Meant for a single call. A second one would register everything again and destroy the two
    // displays that were registered the first time.
    void Init() override;

    std::string LiveOpsId() const override;
    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    Task<Ref<LiveOps::Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override;

    // Asked from the configs at each call, as is the cooldown below, so changed settings take
    // effect without another Init.
    int DisplayPriority() const override { return m_Configs.AutomaticStartingDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Configs.AutomaticStartingDisplayCooldown(); }
    // A precondition of all the lobby, automatic and win popup checks, because their prefabs
    // belong to the event's downloaded resources.
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;
    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;

private:
    bool IsOnline() const { return m_Internet.HasAccessToInternet(); }
    // Covers the three cases of the win popup: an unseen loss, a running match and an invitation
    // to start one.
    bool CanShowInWinPopup();
    void UpdateAvatarsAndThemes();
    // Shared by the main popup and the two place displays, which differ in the asset key they
    // pass. The strings are taken by value and moved on, so the caller's copies need not outlive
    // the task.
    Task<> OpenPopup(std::string place, std::string assetKey)
    {
        return Game::UI::ShowPlacePopup(&m_Popups, &m_Navigator, std::move(place), std::move(assetKey));
    }

    ITugMatchConfigs& m_Configs;
    ITugMatchService& m_Service;
    ITugMatchGeneralDataProvider& m_Data;
    ITugMatchAvatarsAndThemesProvider& m_Looks;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IRewardsSystem& m_Rewards;
    Profile::IProfileSystem& m_Profile;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& m_Internet;
    GameEventsManager::IGameEventsManagerSystem& m_Events;
    // Owned here but registered with the display system by reference, so both must stay in place
    // for as long as that system may call them. They are null until Init.
    std::unique_ptr<Game::UI::PlaceAutomaticDisplay> m_BeforeTryAgain;
    std::unique_ptr<Game::UI::PlaceAutomaticDisplay> m_LobbyForce;
};

} // namespace Features::TugMatch
