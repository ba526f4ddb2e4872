/*
 * Declares the system that the automatic display asks, through the participant methods, whether a
 * restored purchase can be shown and at what priority, and then tells to show it. Init has to run
 * first: it registers the participant and subscribes to the restoration event. The rewards reach
 * the popup through that event, not through Display.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/economy/gamepaymentrewardsrestoration/IGamePaymentRewardsRestorationService.h"
#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::GamePaymentRewardsRestoration {

// Exposes Init alone, which is all the init command needs.
class IGamePaymentsRestoredRewardsSystem {
public:
    virtual ~IGamePaymentsRestoredRewardsSystem() = default;

    virtual void Init() = 0;
};

/// Releases the queued purchases at the automatic display's places, and shows each in the purchase popup.
class GamePaymentsRestoredRewardsSystem final : public IGamePaymentsRestoredRewardsSystem,
                                                public AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                                                public Owner {
public:
    GamePaymentsRestoredRewardsSystem(SignalBus& signalBus,
        ShopPurchasePopup::IShopPurchasePopupSystem& shopPurchasePopupSystem,
        IGamePaymentRewardsRestorationService& gameRestorationService,
        Kestrel::Platform::PopupManager::IPopupManager& popupManager,
        RewardAnimations::IRewardAnimationService& rewardAnimationService,
        AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplaySystem);

    void Init() override;

    std::string LiveOpsId() const override { return GamePaymentsRestoredRewardsConstants::RestorePaymentsFeatureName; }
    int DisplayPriority() const override;
    // Sets no cooldown; CanBeDisplayed already refuses while no entry is waiting.
    std::int64_t DisplayCooldown() const override { return 0; }
    bool HasResourcesDownloaded() const override { return true; }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

private:
    // True when at least one entry was released, which Display reports as its result.
    Task<bool> ShowRewards();
    // The place is ignored; only the rewards go on to the purchase signal.
    Task<> OnRestorationSuccess(std::string place, RewardsList rewards);

    SignalBus& m_SignalBus;
    ShopPurchasePopup::IShopPurchasePopupSystem& m_ShopPurchasePopupSystem;
    IGamePaymentRewardsRestorationService& m_GameRestorationService;
    Kestrel::Platform::PopupManager::IPopupManager& m_PopupManager;
    RewardAnimations::IRewardAnimationService& m_RewardAnimationService;
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_LiveOpsAutomaticDisplaySystem;
    // True from the restoration event until all popups are closed; ShowRewards releases no further
    // entry meanwhile.
    bool m_IsShowingPopup = false;
};

} // namespace Features::GamePaymentRewardsRestoration
