#include "game/features/economy/shoppurchasepopup/views/ShopPurchaseSpawner.h"

#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"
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
    m_HasPurchaseStarted = true;
    return m_Popup->ShowAndWaitPopup(true);
}

Task<> ShopPurchaseSpawner::PaymentFinished(
    Payments::PaymentProductForPlacePtr, std::optional<Payments::PaymentAsyncResult> result)
{
    m_HasPurchaseStarted = false;
    if (result && result->State == Payments::PaymentAsyncResultState::Purchased)
        m_SignalBus->Fire(PurchaseSuccessSignal{Payments::ToRewardService(result->Rewards)});
    else
        m_SignalBus->Fire<PurchaseFailSignal>();
    return {};
}

void ShopPurchaseSpawner::OnDestroy()
{
    // A widget that goes with its screen ends the purchase's flow, whose answer then never comes: without this the
    // purchase's popup would wait over the next screen for good, while the store's answer still reaches the player.
    if (std::exchange(m_HasPurchaseStarted, false))
        m_SignalBus->Fire<PurchaseFailSignal>();
}

} // namespace Features::ShopPurchasePopup
