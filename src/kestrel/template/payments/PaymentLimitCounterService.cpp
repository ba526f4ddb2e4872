#include "kestrel/template/payments/PaymentLimitCounterService.h"

namespace Kestrel::Template::Features::Payments {

void PaymentLimitCounterStorage::Set(const std::string& paymentVirtualId, std::int64_t value)
{
    m_Data[paymentVirtualId] = value;
    Save();
}

void PaymentLimitCounterService::Init()
{
    m_PaymentEventGuarantor.RegisterProductPurchasedListener("PayLimitCount", [this](const auto& purchase) {
        const auto& product = purchase.Product;
        if (product && product->Info && product->Info->PurchaseLimit != 0 && !product->VirtualId.empty())
            IncreaseCounter(product->VirtualId);
    });
}

std::int64_t PaymentLimitCounterService::GetCounter(const std::string& paymentVirtualId) const
{
    return m_Storage.Get(paymentVirtualId);
}

void PaymentLimitCounterService::IncreaseCounter(const std::string& paymentVirtualId)
{
    m_Storage.Set(paymentVirtualId, m_Storage.Get(paymentVirtualId) + 1);
}

} // namespace Kestrel::Template::Features::Payments
