#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::ShopPurchasePopup {

/// Opens the popup that shows a purchase's progress. The signals then turn it into the result.
class IShopPurchasePopupSystem {
public:
    virtual ~IShopPurchasePopupSystem() = default;

    /// Ends once its view is shown, or once it is clear that it won't be.
    virtual Task<> ShowAndWaitPopup(bool hasRewardAnimation) = 0;
    virtual Kestrel::Platform::PopupManager::PopupPtr ShowPopup(bool hasRewardAnimation) = 0;
};

} // namespace Features::ShopPurchasePopup
