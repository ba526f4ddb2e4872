#pragma once

#include "kestrel/platform/payments/PaymentServiceCollaborators.h"
#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::Payments {

/// Grants a purchase at once when its buyer is waiting, and queues it for a calm moment otherwise.
class PaymentRewardsProvider final : public Platform::Payments::IPaymentServiceRewardsCallback {
public:
    PaymentRewardsProvider(RewardsService::IRewardsService& rewardsService,
        RewardsRestoration::IPaymentRewardsRestorationServiceRecorder& recorder)
        : m_RewardsService(rewardsService), m_PaymentRewardsRestorationServiceRecorder(recorder)
    {
    }

    void ProvideRewards(const std::string& paymentPlace, const Platform::Payments::PaymentRewardsList& rewards,
        bool isPaymentInitiatedByUser) override;

private:
    RewardsService::IRewardsService& m_RewardsService;
    RewardsRestoration::IPaymentRewardsRestorationServiceRecorder& m_PaymentRewardsRestorationServiceRecorder;
};

} // namespace Kestrel::Template::Features::Payments
