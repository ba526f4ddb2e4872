#pragma once

#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"
#include "kestrel/template/payments/guarantor/PaymentEventGuarantorStorage.h"

namespace Kestrel::Template::Features::Payments::Guarantor {

class PaymentEventGuarantor final : public IPaymentEventGuarantor, public Owner {
public:
    PaymentEventGuarantor(
        PaymentEventGuarantorStorage& storage, Platform::Payments::IPaymentService& paymentService, Logger logger);

    void Init() override;
    void RegisterProductPurchasedListener(const std::string& id, Callback callback, bool triggerImmediately) override;
    void UnregisterProductPurchasedListener(const std::string& id) override { m_Listeners.erase(id); }
    void WipeListenerData(const std::string& id) override;

private:
    using Purchase = Platform::Payments::PaymentServiceEventsData::Purchase;

    void OnProductPurchased(const Purchase& data);
    Task<> NotifyOnNextFrame();
    void NotifyImmediately();
    /// The stored purchase with the product that the catalogue now offers under its virtual id, if any.
    Purchase FindProductFromData(const PaymentEventGuarantorEventData& event) const;
    /// True when anybody had not received it yet.
    bool NotifyWithProduct(std::int64_t eventId, const Purchase& data);

    OrderedMap<std::string, Callback> m_Listeners;
    PaymentEventGuarantorStorage& m_Storage;
    Platform::Payments::IPaymentService& m_PaymentService;
    Logger m_Logger;
};

} // namespace Kestrel::Template::Features::Payments::Guarantor
