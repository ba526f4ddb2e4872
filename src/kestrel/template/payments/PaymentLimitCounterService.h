#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/payments/IPaymentLimitCounterService.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"

namespace Kestrel::Template::Features::Payments {

class PaymentLimitCounterStorage : public BaseSaveModel<PaymentLimitCounterStorage> {
public:
    std::int64_t Get(const std::string& paymentVirtualId) const { return m_Data.GetOr(paymentVirtualId); }
    void Set(const std::string& paymentVirtualId, std::int64_t value);

    RECORD(m_Data)

private:
    OrderedMap<std::string, std::int64_t> m_Data;
};

class PaymentLimitCounterService final : public IPaymentLimitCounterService {
public:
    PaymentLimitCounterService(PaymentLimitCounterStorage& storage, Guarantor::IPaymentEventGuarantor& guarantor)
        : m_Storage(storage), m_PaymentEventGuarantor(guarantor)
    {
    }

    void Init() override;
    std::int64_t GetCounter(const std::string& paymentVirtualId) const override;
    void IncreaseCounter(const std::string& paymentVirtualId) override;

private:
    PaymentLimitCounterStorage& m_Storage;
    Guarantor::IPaymentEventGuarantor& m_PaymentEventGuarantor;
};

} // namespace Kestrel::Template::Features::Payments
