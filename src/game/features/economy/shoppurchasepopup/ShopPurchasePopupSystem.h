/*
 * Popup system that keeps no state but the popup manager, to which its calls are forwarded.
 */
#pragma once

#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"

namespace Features::ShopPurchasePopup {

class ShopPurchasePopupSystem final : public IShopPurchasePopupSystem, public Owner {
public:
    explicit ShopPurchasePopupSystem(Kestrel::Platform::PopupManager::IPopupManager& popups) : m_Popups(popups) {}

    Task<> ShowAndWaitPopup(bool hasRewardAnimation) override;
    Kestrel::Platform::PopupManager::PopupPtr ShowPopup(bool hasRewardAnimation) override;

private:
    // Held by reference, so the manager must outlive this system.
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::ShopPurchasePopup
