/*
 * Queues rewards in the storage and passes them to the one listener, an entry at a time.
 * Recording, a new listener, a changed mode and the store becoming ready each end in
 * PropagateRecordedRewards, which goes on only when readiness, a listener, Propagation mode and a
 * waiting entry come together. It waits for the listener's consent before each entry, then removes
 * and grants that entry in one step.
 */
#include "kestrel/template/payments/rewardsrestoration/PaymentRewardsRestorationService.h"

#include "engine/device/Preferences.h"

namespace Kestrel::Template::Features::Payments::RewardsRestoration {

using namespace Platform::Payments;

PaymentRewardsRestorationService::PaymentRewardsRestorationService(
    Logger logger, PaymentRewardsRestorationServiceStorage& storage)
    : m_Logger(std::move(logger)), m_Storage(storage)
{
}

void PaymentRewardsRestorationService::Init(IPaymentService& paymentService)
{
    if (paymentService.Available()) {
        OnServiceReadyForPropagation();
    } else {
        paymentService.Events().ServiceInitialized.Subscribe(
            this, &PaymentRewardsRestorationService::OnServiceReadyForPropagation);
    }
}

void PaymentRewardsRestorationService::OnServiceReadyForPropagation()
{
    m_IsServiceReady = true;
    m_Logger.Information("Service ready");
    PropagateRecordedRewards();
}

void PaymentRewardsRestorationService::SetListener(IPaymentRewardsRestorationServiceListener* listener)
{
    m_Listener = listener;
    PropagateRecordedRewards();
}

void PaymentRewardsRestorationService::SetReportingMode(ReportingMode reportingMode)
{
    m_ReportingMode = reportingMode;
    PropagateRecordedRewards();
}

void PaymentRewardsRestorationService::RecordRewards(
    const std::string& paymentPlace, const PaymentRewardsList& paymentRewards)
{
    m_Logger.Information("Recorded rewards: place = {0}, count = {1}", paymentPlace, paymentRewards.size());
    // Saved before any hand-over, so the entry is kept even if no listener can take it in this
    // run.
    m_Storage.Add({paymentPlace, paymentRewards});
    m_Storage.Save();
    PropagateRecordedRewards();
}

Task<> PaymentRewardsRestorationService::PropagateRecordedRewards()
{
    // One loop at a time: a call made during a wait returns at once, and the running loop meets
    // its change when it tests the conditions again.
    if (m_PropagationInProgress)
        co_return;
    m_PropagationInProgress = true;
    // The guard clears the flag on every way out, an exception included; a flag left set would
    // stop all later hand-overs.
    ScopeGuard idle([this] { m_PropagationInProgress = false; });

    try {
        while (m_IsServiceReady && m_Listener && m_ReportingMode == ReportingMode::Propagation
            && m_Storage.GetRewardsCount() > 0) {
            m_Logger.Information("Recorded rewards propagation started");
            co_await m_Listener->WaitUntilRestorationAvailable();
            // SetListener may have cleared the listener during the wait; the entry then stays
            // queued.
            if (m_Listener)
                HandOverNextEntry();
            m_Logger.Information("Recorded rewards propagation finished");
        }
    } catch (const std::exception& error) {
        // The failure ends the loop, and what is still queued waits for the next call that starts
        // it.
        m_Logger.Error(error, "Recorded rewards propagation failed");
    }
}

void PaymentRewardsRestorationService::HandOverNextEntry()
{
    // The removal and the grant reach the disk together, so that a crash neither loses an entry nor grants it twice.
    Preferences::SaveTogether([this] {
        const auto entry = m_Storage.ExtractNextRewards();
        if (!entry)
            return;
        m_Storage.Save();
        m_Logger.Information("Recorded rewards propagation: place = {0}, count = {1}", entry->PaymentPlace,
            entry->PaymentRewards.size());
        m_Listener->RestoreRewards(entry->PaymentPlace, entry->PaymentRewards);
    });
}

} // namespace Kestrel::Template::Features::Payments::RewardsRestoration
