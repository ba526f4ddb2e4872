/*
 * Turns a payment's start and end into popup signals: the start is announced and opens the popup,
 * and the end reports either success with the converted rewards or failure. Construct must run
 * before either handler, since both dereference the pointers it stores.
 */
#include "game/features/shoppurchasepopup/views/ShopPurchaseSpawner.h"

#include "game/features/shoppurchasepopup/ShopPurchasePopupSignals.h"
#include "kestrel/template/payments/PaymentRewardsExtension.h"

namespace Features::ShopPurchasePopup {

using namespace ShopPurchasePopupSignals;

REGISTER_QML_TYPE(ShopPurchaseSpawner)

void ShopPurchaseSpawner::Construct(IShopPurchasePopupSystem& popup, SignalBus& signalBus)
{
    m_Popup = &popup;
    m_SignalBus = &signalBus;
}

Task<> ShopPurchaseSpawner::PaymentStarted(Payments::PaymentProductForPlacePtr)
{
    m_SignalBus->Fire<PurchaseStartedSignal>();
    return m_Popup->ShowAndWaitPopup(true);
}

Task<> ShopPurchaseSpawner::PaymentFinished(
    Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result)
{
    // No result at all counts as failure, as does any state but Purchased.
    if (result && result->State == Payments::PaymentAsyncResultState::Purchased)
        m_SignalBus->Fire(PurchaseSuccessSignal{Payments::ToRewardService(result->Rewards)});
    else
        m_SignalBus->Fire<PurchaseFailSignal>();
    return {};
}

} // namespace Features::ShopPurchasePopup
