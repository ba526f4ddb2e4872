#include "kestrel/template/payments/views/PaymentItemTextFormatterComponent.h"

namespace Kestrel::Template::Features::Payments {

REGISTER_QML_TYPE(PaymentItemTextFormatterComponent)

std::string PaymentItemTextFormatterComponent::FormatPrice(float price) const
{
    return ToText(price, "0.###");
}

std::string PaymentItemTextFormatterComponent::FormatCoinsReward(std::int64_t reward) const
{
    return ToText(reward, "N0");
}

std::string PaymentItemTextFormatterComponent::FormatTimer(std::int64_t secondsLeft, std::int64_t) const
{
    if (const std::int64_t days = secondsLeft / 86400; days > 0)
        return Format("{0} day{1} left", days, days == 1 ? "" : "s");
    return Format("{0:00}:{1:00}:{2:00}", secondsLeft / 3600 % 24, secondsLeft / 60 % 60, secondsLeft % 60);
}

} // namespace Kestrel::Template::Features::Payments
