/*
 * Turns the payment callbacks of a product widget into signals for the purchase popup: a start
 * signal and the popup first, then success or failure once the payment ends.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"

namespace Features::ShopPurchasePopup {

namespace Payments = Kestrel::Template::Features::Payments;

/// Beside a product widget, it shows that widget's purchases in the purchase popup.
class ShopPurchaseSpawner : public Component, public Payments::IPaymentItemComponentPurchaseCallbacks {
    Q_OBJECT

public:
    void Construct(IShopPurchasePopupSystem& popup, SignalBus& signalBus);

    Task<> PaymentStarted(Payments::PaymentProductForPlacePtr) override;
    Task<> PaymentFinished(
        Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result) override;

private:
    void OnDestroy() override;

    IShopPurchasePopupSystem* m_Popup = nullptr;
    SignalBus* m_SignalBus = nullptr;
    // True while a payment has started and not finished; OnDestroy fires the failure signal only
    // then.
    bool m_HasPurchaseStarted = false;
};

} // namespace Features::ShopPurchasePopup
