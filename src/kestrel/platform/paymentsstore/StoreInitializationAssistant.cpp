/*
 * Nudges a Google Play store whose initialization has not succeeded, by telling it that the app
 * has resumed. A failure starts a loop of nudges with growing pauses, an immediate nudge restarts
 * that loop, and StopAssistance ends it for good. Other platforms get an assistant without this
 * loop.
 */
#include "kestrel/platform/paymentsstore/StoreInitializationAssistant.h"

#include <cmath>

namespace Kestrel::Platform::PaymentsStore::Internal {

void GoogleStoreInitializationAssistant::Init(Logger logger, float maxAssistanceDelaySeconds)
{
    m_Logger = std::move(logger);
    // Without a pause the loop would nudge on every frame.
    if (maxAssistanceDelaySeconds > 0)
        m_MaxAssistanceDelaySeconds = maxAssistanceDelaySeconds;
}

// m_IsWaiting keeps repeated failures from starting a second loop beside the running one.
void GoogleStoreInitializationAssistant::ScheduleAssistance()
{
    if (m_Stopped || m_IsWaiting)
        return;
    m_IsWaiting = true;
    AssistRepeatedly(m_Cancellation.Restart());
}

void GoogleStoreInitializationAssistant::StopAssistance()
{
    m_Stopped = true;
    CancelDelayedStep();
}

bool GoogleStoreInitializationAssistant::AssistNow()
{
    if (m_Stopped)
        return false;
    // The pending pause is cancelled first, which also clears m_IsWaiting; otherwise
    // ScheduleAssistance below would return without starting a new loop.
    CancelDelayedStep();
    ++m_Attempt;
    m_Logger.Information("InitializationAssistant: Assist right now");
    const bool assisted = AssistInternal();
    ScheduleAssistance();
    return assisted;
}

Task<> GoogleStoreInitializationAssistant::AssistRepeatedly(CancellationToken token)
{
    while (!token.IsCancellationRequested()) {
        // The pause doubles with each attempt up to the limit: with a limit of 10 it is 1, 2, 4, 8
        // and then 10 seconds. An immediate nudge counts as an attempt too.
        const float doubled = std::min(std::exp2(static_cast<float>(m_Attempt++)), m_MaxAssistanceDelaySeconds);
        const float delay = OverrideDelayTime > 0 ? OverrideDelayTime : doubled;
        m_Logger.Information(
            "InitializationAssistance: wait for {0} seconds before assistance with attempt = {1}", delay, m_Attempt);
        co_await Wait::RealSeconds(delay, token);
        AssistInternal();
    }
}

void GoogleStoreInitializationAssistant::CancelDelayedStep()
{
    m_Cancellation.Cancel();
    m_IsWaiting = false;
}

bool GoogleStoreInitializationAssistant::AssistInternal()
{
    m_Logger.Information("InitializationAssistance: Assist will be performed");
    try {
        m_Store.OnPause(false);
        return true;
    } catch (const std::exception& error) {
        m_Logger.Information("InitializationAssistance: Exception during assist, exception = {0}", error);
        return false;
    }
}

std::unique_ptr<IStoreInitializationAssistant> StoreInitializationAssistantFactory::CreateAssistant(
    Hosted::Store::IStore& store)
{
    if (store.Platform() == Hosted::Store::StorePlatform::GooglePlay)
        return std::make_unique<GoogleStoreInitializationAssistant>(store.Google());
    return std::make_unique<EmptyStoreInitializationAssistant>();
}

} // namespace Kestrel::Platform::PaymentsStore::Internal
