/*
 * Puts the products sold at the place named in a view's data onto the payment widgets beside that
 * view, matched by index.
 */
#include "kestrel/template/liveops/views/LiveOpsViewWithPayments.h"

namespace Kestrel::Template::Features::LiveOps::Views {

REGISTER_QML_TYPE(LiveOpsPaymentItems)
REGISTER_QML_TYPE(LiveOpsAbstractViewWithPayments)

void LiveOpsAbstractViewWithPayments::InitializePaymentItems(const LiveOpsViewDataPtr& data)
{
    const Ref<LiveOpsPaymentItems> items = PaymentItems();
    const auto* payments = data->TryGetItem<ILiveOpsViewDataItemWithPayments>();
    if (!items || !payments)
        return;

    const auto products = m_PaymentService->Database().GetProductsForPlace(payments->ProductsPlace());
    // With three products and two widgets, the third GetItem is empty and that product isn't
    // shown; widgets beyond the last product are left as they are.
    for (std::size_t index = 0; index < products.size(); ++index) {
        if (const auto item = items->GetItem(index))
            SetupPaymentItem(data, *item, products[index]);
    }
}

void LiveOpsAbstractViewWithPayments::SetupPaymentItem(const LiveOpsViewDataPtr& data,
    Payments::PaymentItemComponent& item, Payments::PaymentProductForPlacePtr productForPlace)
{
    item.SetProduct(std::move(productForPlace));
    // Raised last, so that listeners find the product already set.
    PaymentItemSetupFinished.SafeInvoke(item, data);
}

} // namespace Kestrel::Template::Features::LiveOps::Views
