#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::ShopPurchasePopup::ShopPurchasePopupSignals {

/// Rewards were granted, and the open purchase popup is to present them.
struct PurchaseSuccessSignal {
    RewardsList Rewards;
    bool IsRestored = false;
};

} // namespace Features::ShopPurchasePopup::ShopPurchasePopupSignals
