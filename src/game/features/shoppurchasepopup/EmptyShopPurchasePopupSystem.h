/*
 * Meets the purchase popup's interface without a popup: the constructor declares the success
 * signal, and ShowAndWaitPopup resets the reward counters and returns with nothing to wait for.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/rewardanimations/IRewardAnimationService.h"
#include "game/features/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "game/features/shoppurchasepopup/ShopPurchasePopupSignals.h"

namespace Features::ShopPurchasePopup {

class EmptyShopPurchasePopupSystem final : public IShopPurchasePopupSystem {
public:
    EmptyShopPurchasePopupSystem(SignalBus& signalBus, RewardAnimations::IRewardAnimationService& animations)
        : m_Animations(animations)
    {
        // Declared even though no popup will show, so that code which uses the signal finds it in
        // place.
        signalBus.DeclareSignal<ShopPurchasePopupSignals::PurchaseSuccessSignal>();
    }

    /// Nothing will fly, so the counters must not wait for it.
    Task<> ShowAndWaitPopup(bool) override
    {
        m_Animations.ResetAmountsAndAnimation();
        return {};
    }

private:
    RewardAnimations::IRewardAnimationService& m_Animations;
};

} // namespace Features::ShopPurchasePopup
