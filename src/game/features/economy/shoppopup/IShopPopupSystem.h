#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::ShopPopup {

/// Opens the shop.
class IShopPopupSystem {
public:
    virtual ~IShopPopupSystem() = default;

    /// The game place for which the popup is about to be requested.
    Event<std::string> ShowPopupDisplayRequested;

    /// `parentPopup` names an open popup to show the shop over.
    virtual Kestrel::Platform::PopupManager::PopupPtr ShowPopup(
        const std::string& gamePlace, const std::string& parentPopup = {}) = 0;
    /// Opens it at the place that suits the reason of a refused charge.
    virtual void ShowPopupFromNoCoins(const std::string& noCoinsReason, const std::string& parentPopup = {}) = 0;
};

} // namespace Features::ShopPopup
