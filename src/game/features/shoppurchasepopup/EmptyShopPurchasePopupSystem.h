#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "game/features/shoppurchasepopup/ShopPurchasePopupSignals.h"

namespace Features::ShopPurchasePopup {

class EmptyShopPurchasePopupSystem final : public IShopPurchasePopupSystem {
public:
    explicit EmptyShopPurchasePopupSystem(SignalBus& signalBus)
    {
        signalBus.DeclareSignal<ShopPurchasePopupSignals::PurchaseSuccessSignal>();
    }

    Task<> ShowAndWaitPopup(bool) override { return {}; }
};

} // namespace Features::ShopPurchasePopup
