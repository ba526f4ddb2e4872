/*
 * Declares the display side of the endless offer and the command that sets the feature up. The
 * live ops systems call EndlessOfferSystem through its two participant interfaces to learn whether
 * the offer can show and to make it show. It keeps no offer state of its own and asks
 * IEndlessOfferService each time, so its answers follow the run as it changes.
 */
#pragma once

#include "game/features/economy/endlessoffer/IEndlessOfferService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::EndlessOffer {

// Only start-up needs this interface; after Init the system is reached through the participant
// interfaces it registers.
class IEndlessOfferSystem {
public:
    virtual ~IEndlessOfferSystem() = default;

    virtual void Init() = 0;
};

/// Shows the endless offer: its lobby icon, its popup on demand and by itself.
class EndlessOfferSystem final
    : public IEndlessOfferSystem,
      public Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
      public Owner {
public:
    EndlessOfferSystem(IEndlessOfferService& service,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsSystemTools& systems,
        Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& services,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Kestrel::Platform::Navigator::INavigator& navigator,
        IRewardsSystem& rewards, Logger logger);

    void Init() override;

    std::string LiveOpsId() const override;
    int DisplayPriority() const override { return m_Service.DisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.DisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    // Stricter than CanDisplayMainPopup: it also wants the place to be allowed and the run not to
    // be over.
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(
        std::string displayPlace) override;

    bool CanDisplayMainPopup() const override;
    Task<> DisplayMainPopup(std::string place) override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    // Yields null when the resources aren't there, the object can't be spawned or it lacks the
    // icon component.
    Task<Ref<Kestrel::Template::Features::LiveOps::Views::ILiveOpsView>> DisplayView(
        std::string graphics, SceneObject parent) override;

private:
    IEndlessOfferService& m_Service;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IRewardsSystem& m_Rewards;
    Logger m_Logger;
    // Set at the end of Init once the graphics are handed over for preloading; while false,
    // HasResourcesDownloaded is false and nothing is shown.
    bool m_ResourcesAnnounced = false;
};

// The service is initialised in InitServices and the system in InitSystems, because the system
// reads the service's graphics.
class EndlessOfferInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::EndlessOffer
