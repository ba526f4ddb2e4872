/*
 * Counts sessions by comparing the application clock with the time of the last interaction. No
 * timer ends a session: asking for the number or reporting an interaction runs the check. A new
 * session number is saved at once, while interaction times are gathered and written after the save
 * period, or immediately when the application goes to the background.
 */
#include "kestrel/platform/sessioncounter/SessionCounterService.h"

#include <cmath>

namespace Kestrel::Platform::SessionCounter {
namespace {

// In seconds; a period closer to zero than this means that each interaction is saved at once.
constexpr float ShortestSavePeriod = 0.01f;

} // namespace

SessionCounterService::SessionCounterService(float savePeriodSeconds, Logger logger, SessionCounterData& data,
    SessionCounterInteractionData& interactionData,
    BackgroundState::IApplicationBackgroundStateMonitor& backgroundMonitor, AppTime::IAppTimeService& appTime,
    Reinitialization::IReinitializationService& reinitialization)
    : m_SavePeriodSeconds(savePeriodSeconds),
      m_Logger(std::move(logger)),
      m_Data(data),
      m_InteractionData(interactionData),
      m_BackgroundMonitor(backgroundMonitor),
      m_AppTime(appTime),
      m_Reinitialization(reinitialization)
{
}

void SessionCounterService::Init(std::int64_t sessionTimeoutSeconds)
{
    if (m_Initialized)
        return;

    m_Reinitialization.AddParticipant(*this);
    m_BackgroundMonitor.ApplicationBackgroundStateChanged.Subscribe(
        this, &SessionCounterService::OnBackgroundStateChanged);
    m_SessionTimeoutSeconds = sessionTimeoutSeconds;
    // Set before the check, so that a subscriber told of the new session can ask for its number
    // and doesn't get 0.
    m_Initialized = true;
    CheckForNewSession();
}

std::int64_t SessionCounterService::SessionNumber()
{
    if (!m_Initialized)
        return 0;

    CheckForNewSession();
    return m_Data.SessionNumber;
}

void SessionCounterService::InteractionOccured()
{
    if (!m_Initialized)
        return;

    // Must come before the recording, which would overwrite the old time and hide that the
    // time-out had passed.
    CheckForNewSession();
    RecordInteraction();
}

void SessionCounterService::DisableSaving()
{
    m_SaveDisabled = true;
    CancelPendingSave();
}

Task<> SessionCounterService::Reinitialize(ReinitializationProgress)
{
    OpenNewSession();
    return {};
}

void SessionCounterService::CheckForNewSession()
{
    // The limit itself counts as over: with a time-out of 1800 and a last interaction at 1000,
    // 2799 is the same session and 2800 a new one.
    if (m_InteractionData.LastInteractionTime <= m_AppTime.GetCurrentTimestamp() - m_SessionTimeoutSeconds)
        OpenNewSession();
}

void SessionCounterService::OpenNewSession()
{
    // Comes first, so that a subscriber who asks for the number below finds a fresh time and
    // doesn't open yet another session.
    RecordInteraction();
    const std::int64_t number = ++m_Data.SessionNumber;
    m_Data.Save();
    OnSessionChanged.SafeInvoke(number);
    m_Logger.Information("New session = {0}", number);
}

void SessionCounterService::RecordInteraction()
{
    m_InteractionData.LastInteractionTime = m_AppTime.GetCurrentTimestamp();
    // A pending save needs no restart, as it writes whatever time is in the model when it fires.
    if (m_SaveDisabled || m_PendingSave)
        return;

    if (std::abs(m_SavePeriodSeconds) < ShortestSavePeriod) {
        m_InteractionData.Save();
        return;
    }
    m_PendingSave = CancellationTokenSource();
    SaveAfterPeriod(m_PendingSave->Token());
}

Task<> SessionCounterService::SaveAfterPeriod(CancellationToken token)
{
    co_await Wait::RealSeconds(m_SavePeriodSeconds, token);
    // Cleared before the save, so that the next interaction can schedule a new one.
    m_PendingSave.reset();
    m_InteractionData.Save();
}

void SessionCounterService::CancelPendingSave()
{
    if (auto pending = std::exchange(m_PendingSave, std::nullopt))
        pending->Cancel();
}

void SessionCounterService::OnBackgroundStateChanged(bool isBackground)
{
    if (!isBackground || m_SaveDisabled)
        return;

    CancelPendingSave();
    m_InteractionData.Save();
    m_Logger.Information("SaveInteractionsData, forced");
}

} // namespace Kestrel::Platform::SessionCounter
