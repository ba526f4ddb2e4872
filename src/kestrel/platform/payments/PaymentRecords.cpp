#include "kestrel/platform/payments/PaymentRecords.h"

namespace Kestrel::Platform::Payments {

void PaymentReward::FromJson(const Json& json)
{
    if (!json.IsObject())
        throw JsonException("Expected object start");
    if (json.FindIgnoreCase("Type") && json.FindIgnoreCase("Amount"))
        return RecordMapper::Read(json, *this);
    if (json.Members().empty())
        throw JsonException("Expected at least one property");

    const auto& [type, amount] = json.Members().front();
    *this = {type, amount.AsLong()};
}

void PaymentRewardsList::FromJson(const Json& json)
{
    clear();
    if (json.IsArray()) {
        for (const Json& element : json.Elements())
            emplace_back().FromJson(element);
    } else if (json.IsObject()) {
        for (const auto& [type, amount] : json.Members())
            push_back({type, amount.AsLong()});
    } else {
        throw JsonException("Unexpected token type");
    }
}

} // namespace Kestrel::Platform::Payments
