#pragma once

#include "engine/core/Core.h"

namespace Features::ShopPurchasePopup {

class IShopPurchasePopupSystem {
public:
    virtual ~IShopPurchasePopupSystem() = default;

    /// Opens the popup that shows a purchase's progress and result, and ends once its view is shown.
    virtual Task<> ShowAndWaitPopup(bool hasRewardAnimation) = 0;
};

} // namespace Features::ShopPurchasePopup
