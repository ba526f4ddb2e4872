#pragma once

#include "kestrel/platform/payments/PaymentRecords.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Kestrel::Template::Features::Payments {

/// Keeps type, amount and order; purposes and custom data are dropped.
inline RewardsList ToRewardService(const Platform::Payments::PaymentRewardsList& paymentRewards)
{
    RewardsList rewards;
    for (const auto& reward : paymentRewards)
        rewards.Add({reward.Type, reward.Amount});
    return rewards;
}

} // namespace Kestrel::Template::Features::Payments
