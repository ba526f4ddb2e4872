/*
 * Declares the one object behind three interfaces: the first sets it up, the second records
 * rewards into it and the third lets debug code read its state. The mode, the listener and the two
 * flags decide together whether a stored entry may go out now.
 */
#pragma once

#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"
#include "kestrel/template/payments/rewardsrestoration/PaymentRewardsRestorationServiceStorage.h"

namespace Kestrel::Template::Features::Payments::RewardsRestoration {

class PaymentRewardsRestorationService final : public IPaymentRewardsRestorationService,
                                               public IPaymentRewardsRestorationServiceRecorder,
                                               public IPaymentRewardsRestorationServiceDebugger,
                                               public Owner {
public:
    using ReportingMode = PaymentRewardsRestorationServiceReportingMode;

    PaymentRewardsRestorationService(Logger logger, PaymentRewardsRestorationServiceStorage& storage);

    void Init(Platform::Payments::IPaymentService& paymentService) override;
    void SetListener(IPaymentRewardsRestorationServiceListener* listener) override;
    void SetReportingMode(ReportingMode reportingMode) override;
    void RecordRewards(
        const std::string& paymentPlace, const Platform::Payments::PaymentRewardsList& paymentRewards) override;

    bool IsServiceReady() const override { return m_IsServiceReady; }
    IPaymentRewardsRestorationServiceListener* GetCurrentListener() const override { return m_Listener; }
    ReportingMode GetCurrentReportingMode() const override { return m_ReportingMode; }

private:
    void OnServiceReadyForPropagation();
    Task<> PropagateRecordedRewards();
    void HandOverNextEntry();

    // Entries only pile up in this mode, so nothing is handed over until SetReportingMode asks for
    // Propagation.
    ReportingMode m_ReportingMode = ReportingMode::Accumulation;
    // Not owned. While it is null, entries stay in the storage.
    IPaymentRewardsRestorationServiceListener* m_Listener = nullptr;
    // Set once the store is ready and never cleared again.
    bool m_IsServiceReady = false;
    // True while a PropagateRecordedRewards is running, its waits included.
    bool m_PropagationInProgress = false;
    Logger m_Logger;
    PaymentRewardsRestorationServiceStorage& m_Storage;
};

} // namespace Kestrel::Template::Features::Payments::RewardsRestoration
