#include "kestrel/template/payments/PaymentRewardsProvider.h"

#include "kestrel/template/payments/PaymentRewardsExtension.h"

namespace Kestrel::Template::Features::Payments {

using namespace Platform::Payments;

void PaymentRewardsProvider::ProvideRewards(
    const std::string& paymentPlace, const PaymentRewardsList& rewards, bool isPaymentInitiatedByUser)
{
    if (isPaymentInitiatedByUser) {
        // With the first day of a subscription, which the subscription service then counts as collected.
        m_RewardsService.Collect(paymentPlace, ToRewardService(rewards));
        return;
    }

    PaymentRewardsList withoutPurpose = rewards;
    std::erase_if(withoutPurpose, [](const PaymentReward& reward) { return reward.HasPurpose(); });
    m_PaymentRewardsRestorationServiceRecorder.RecordRewards(paymentPlace, withoutPurpose);
}

} // namespace Kestrel::Template::Features::Payments
