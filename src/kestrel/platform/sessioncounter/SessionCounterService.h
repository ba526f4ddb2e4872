/*
 * Joins the two saved models of the session counter with the service that works on them. The
 * service holds references to the models and to its collaborators, so all of these must outlive
 * it. Nothing is counted until Init has set the time-out and subscribed to the background state;
 * afterwards each public call may open a session and raise OnSessionChanged before it returns,
 * except DisableSaving.
 */
#pragma once

#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/backgroundstate/IApplicationBackgroundStateMonitor.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/sessioncounter/ISessionCounterService.h"

namespace Kestrel::Platform::SessionCounter {

// Kept apart from the interaction time, so that the frequent writes of that time don't rewrite the
// number. The store key comes from the type name, "UserModel-SessionCounterData", so a renamed
// struct would no longer find its entry without a former name.
struct SessionCounterData : BaseSaveModel<SessionCounterData> {
    std::int64_t SessionNumber = 0;

    RECORD(SessionNumber)
};

struct SessionCounterInteractionData : BaseSaveModel<SessionCounterInteractionData> {
    /// Seconds of the application clock.
    std::int64_t LastInteractionTime = 0;

    RECORD(LastInteractionTime)
};

class SessionCounterService final : public ISessionCounterService,
                                    public Reinitialization::IReinitializationParticipant,
                                    public Owner {
public:
    /// Interactions reach the disk at most once per save period.
    SessionCounterService(float savePeriodSeconds, Logger logger, SessionCounterData& data,
        SessionCounterInteractionData& interactionData,
        BackgroundState::IApplicationBackgroundStateMonitor& backgroundMonitor, AppTime::IAppTimeService& appTime,
        Reinitialization::IReinitializationService& reinitialization);

    std::int64_t SessionNumber() override;
    void Init(std::int64_t sessionTimeoutSeconds) override;
    void InteractionOccured() override;
    void DisableSaving() override;
    // Opens a new session whether or not the time-out has passed, and finishes without waiting.
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void CheckForNewSession();
    void OpenNewSession();
    void RecordInteraction();
    Task<> SaveAfterPeriod(CancellationToken token);
    void CancelPendingSave();
    void OnBackgroundStateChanged(bool isBackground);

    float m_SavePeriodSeconds;
    Logger m_Logger;
    SessionCounterData& m_Data;
    SessionCounterInteractionData& m_InteractionData;
    BackgroundState::IApplicationBackgroundStateMonitor& m_BackgroundMonitor;
    AppTime::IAppTimeService& m_AppTime;
    Reinitialization::IReinitializationService& m_Reinitialization;
    std::int64_t m_SessionTimeoutSeconds = 0;
    bool m_Initialized = false;
    // Never goes back to false; session numbers are still saved while it is set.
    bool m_SaveDisabled = false;
    // Has a value exactly while a delayed save is waiting, which keeps it to one at a time.
    std::optional<CancellationTokenSource> m_PendingSave;
};

} // namespace Kestrel::Platform::SessionCounter
