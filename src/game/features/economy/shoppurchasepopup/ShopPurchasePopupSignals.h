#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::ShopPurchasePopup::ShopPurchasePopupSignals {

/// A purchase is about to reach the store.
struct PurchaseStartedSignal {};

/// Rewards were granted, and the open purchase popup is to present them.
struct PurchaseSuccessSignal {
    RewardsList Rewards;
    bool IsRestored = false;
};

/// The purchase ended in any other way, deferred included.
struct PurchaseFailSignal {};

struct ShopPurchasePopupClosedSignal {
    bool SuccessPurchase = false;
};

} // namespace Features::ShopPurchasePopup::ShopPurchasePopupSignals
