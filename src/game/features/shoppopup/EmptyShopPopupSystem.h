/*
 * Implements the shop popup interface without showing anything: one call does nothing and the
 * other returns null, which callers must be ready for.
 */
#pragma once

#include "game/features/shoppopup/IShopPopupSystem.h"

namespace Features::ShopPopup {

class EmptyShopPopupSystem final : public IShopPopupSystem {
public:
    Kestrel::Platform::PopupManager::PopupPtr ShowPopup(const std::string&, const std::string&) override
    {
        return nullptr;
    }
    void ShowPopupFromNoCoins(const std::string&, const std::string&) override {}
};

} // namespace Features::ShopPopup
