#pragma once

#include "kestrel/template/liveops/views/LiveOpsView.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"

namespace Kestrel::Template::Features::LiveOps::Views {

/// The product widgets of the view beside it, in the order of the catalogue.
class LiveOpsPaymentItems : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<Payments::PaymentItemComponent>>, paymentItems, m_PaymentItems)

public:
    std::size_t ItemsCount() const { return m_PaymentItems.size(); }
    /// Empty past the last one.
    Ref<Payments::PaymentItemComponent> GetItem(std::size_t index) const
    {
        return index < ItemsCount() ? m_PaymentItems[index] : nullptr;
    }
};

/// Base of the views that sell products. They set their widgets up before they initialise what is attached.
class LiveOpsAbstractViewWithPayments : public LiveOpsAbstractView {
    Q_OBJECT

public:
    Event<Payments::PaymentItemComponent&, LiveOpsViewDataPtr> PaymentItemSetupFinished;

    void Construct(Platform::Payments::IPaymentService& paymentService) { m_PaymentService = &paymentService; }

    /// Hands out the products of the data's place, as far as there are widgets for them.
    void InitializePaymentItems(const LiveOpsViewDataPtr& data);

protected:
    Ref<LiveOpsPaymentItems> PaymentItems() const { return Object().Get<LiveOpsPaymentItems>(); }
    Platform::Payments::IPaymentService& PaymentService() const { return *m_PaymentService; }
    void SetupPaymentItem(const LiveOpsViewDataPtr& data, Payments::PaymentItemComponent& item,
        Payments::PaymentProductForPlacePtr productForPlace);

private:
    Platform::Payments::IPaymentService* m_PaymentService = nullptr;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
