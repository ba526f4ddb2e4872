/*
 * Declares the system that opens the shop through the popup manager.
 */
#pragma once

#include "game/features/economy/shoppopup/IShopPopupSystem.h"

namespace Features::ShopPopup {

class ShopPopupSystem final : public IShopPopupSystem {
public:
    explicit ShopPopupSystem(Kestrel::Platform::PopupManager::IPopupManager& popups) : m_Popups(popups) {}

    Kestrel::Platform::PopupManager::PopupPtr ShowPopup(
        const std::string& gamePlace, const std::string& parentPopup) override;
    void ShowPopupFromNoCoins(const std::string& noCoinsReason, const std::string& parentPopup) override;

private:
    // Held by reference and not owned, so the popup manager must outlive this system.
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::ShopPopup
