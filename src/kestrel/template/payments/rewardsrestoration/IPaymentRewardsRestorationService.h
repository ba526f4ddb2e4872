#pragma once

#include "kestrel/platform/payments/IPaymentService.h"

namespace Kestrel::Template::Features::Payments::RewardsRestoration {

enum class PaymentRewardsRestorationServiceReportingMode { Accumulation, Propagation };

/// Grants queued rewards at a moment that suits the screen.
class IPaymentRewardsRestorationServiceListener {
public:
    virtual ~IPaymentRewardsRestorationServiceListener() = default;

    virtual Task<> WaitUntilRestorationAvailable() = 0;
    virtual void RestoreRewards(
        const std::string& paymentPlace, const Platform::Payments::PaymentRewardsList& paymentRewards) = 0;
};

class IPaymentRewardsRestorationServiceRecorder {
public:
    virtual ~IPaymentRewardsRestorationServiceRecorder() = default;

    virtual void RecordRewards(
        const std::string& paymentPlace, const Platform::Payments::PaymentRewardsList& paymentRewards) = 0;
};

/// Keeps the rewards of purchases that finished with no buyer waiting, and hands them over one at a time.
class IPaymentRewardsRestorationService {
public:
    virtual ~IPaymentRewardsRestorationService() = default;

    /// Nothing is handed over until the store is ready.
    virtual void Init(Platform::Payments::IPaymentService& paymentService) = 0;
    /// May be null. A listener that dies before the game does replaces itself.
    virtual void SetListener(IPaymentRewardsRestorationServiceListener* listener) = 0;
    virtual void SetReportingMode(PaymentRewardsRestorationServiceReportingMode reportingMode) = 0;
};

class IPaymentRewardsRestorationServiceDebugger {
public:
    virtual ~IPaymentRewardsRestorationServiceDebugger() = default;

    virtual bool IsServiceReady() const = 0;
    virtual IPaymentRewardsRestorationServiceListener* GetCurrentListener() const = 0;
    virtual PaymentRewardsRestorationServiceReportingMode GetCurrentReportingMode() const = 0;
};

} // namespace Kestrel::Template::Features::Payments::RewardsRestoration
