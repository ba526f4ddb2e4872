/*
 * Declares the link between the emergency rewards service and the automatic display. Init
 * registers the system as a participant, which then answers for its id, priority and cooldown and
 * for whether it may show at a place. Those answers and the grants rest on the service, so the
 * system holds references and no state of its own.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/economy/emergencyrewards/IEmergencyRewardsService.h"
#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::EmergencyRewards {

namespace AutomaticDisplay = Kestrel::Template::Features::LiveOps::AutomaticDisplay;

// Exposes the start alone; the display callbacks belong to the participant interface that the
// system also implements.
class IEmergencyRewardsSystem {
public:
    virtual ~IEmergencyRewardsSystem() = default;

    /// Joins the automatic display.
    virtual void Init() = 0;
};

/// Grants the sets when the automatic display gives it the turn, each in a purchase popup of its own.
class EmergencyRewardsSystem final : public IEmergencyRewardsSystem,
                                     public AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                                     public Owner {
public:
    // Stores references, so the arguments must outlive the system.
    EmergencyRewardsSystem(IEmergencyRewardsService& service,
        ShopPurchasePopup::IShopPurchasePopupSystem& purchasePopup,
        Kestrel::Platform::PopupManager::IPopupManager& popups, SignalBus& signalBus,
        AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplay,
        RewardAnimations::IRewardAnimationService& animations)
        : m_Service(service),
          m_PurchasePopup(purchasePopup),
          m_Popups(popups),
          m_SignalBus(signalBus),
          m_AutomaticDisplay(automaticDisplay),
          m_Animations(animations)
    {
    }

    void Init() override { m_AutomaticDisplay.RegisterParticipant(*this); }

    std::string LiveOpsId() const override;
    int DisplayPriority() const override;
    // Asks for no pause between turns; the pending flag is what stops repeated displays.
    std::int64_t DisplayCooldown() const override { return 0; }
    // Answers without checking anything, so downloads never hold the display back on this side.
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    IEmergencyRewardsService& m_Service;
    ShopPurchasePopup::IShopPurchasePopupSystem& m_PurchasePopup;
    // Polled after each set, so any open popup, not just the purchase one, delays the next set.
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    SignalBus& m_SignalBus;
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_AutomaticDisplay;
    // Its animation flag is raised before each grant and reset when that pass of the loop ends,
    // however it ends.
    RewardAnimations::IRewardAnimationService& m_Animations;
};

} // namespace Features::EmergencyRewards
