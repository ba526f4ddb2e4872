#include "kestrel/template/payments/views/PaymentItemTextFormatterComponent.h"

#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Kestrel::Template::Features::Payments {

REGISTER_QML_TYPE(PaymentItemTextFormatterComponent)

std::string PaymentItemTextFormatterComponent::FormatPrice(float price) const
{
    // Shown where the store gives no price of its own, in the marks of the player's language.
    return AmountText(price, "0.###");
}

std::string PaymentItemTextFormatterComponent::FormatCoinsReward(std::int64_t reward) const
{
    return AmountText(reward, "N0");
}

std::string PaymentItemTextFormatterComponent::FormatTimer(std::int64_t secondsLeft, std::int64_t) const
{
    return UI::TimeLeftText(static_cast<double>(secondsLeft));
}

} // namespace Kestrel::Template::Features::Payments
