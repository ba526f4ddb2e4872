/*
 * Reads one reward or a list of them through the engine's type-amount helpers; a list is emptied
 * first, so reading replaces its contents.
 */
#include "kestrel/platform/payments/PaymentRecords.h"

#include "engine/core/TypeAmounts.h"

namespace Kestrel::Platform::Payments {

void PaymentReward::FromJson(const Json& json)
{
    ReadTypeAmount(json, *this);
}

void PaymentRewardsList::FromJson(const Json& json)
{
    clear();
    ReadTypeAmounts<PaymentReward>(json, [this](PaymentReward reward) { push_back(std::move(reward)); });
}

} // namespace Kestrel::Platform::Payments
