#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Platform::Analytics {
class IAnalyticsManager;
}

namespace Kestrel::Template::Analytics {

/// Starts analytics: the manager, its listeners (the debug log for developers, the hosted service, the pub/sub topic),
/// the player's user properties, the common preprocessors, the interface trackers, and "app_started".
class AnalyticsInitCommand : public InitializationCommand,
                             public Platform::Reinitialization::IReinitializationParticipant {
public:
    /// Sets the user properties again, from the state that was loaded.
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    Task<> ExecuteInternal() override;
    void SetUserProperties();
    /// "tracking_sys_id" once the attribution SDK has answered.
    Task<> RequestTrackingIds();

    Platform::Analytics::IAnalyticsManager* m_AnalyticsManager = nullptr;
};

} // namespace Kestrel::Template::Analytics
