/*
 * Declares two start-up steps: one provides the background monitor, the other reports its changes
 * and so has to run after it.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::BackgroundState {

class BackgroundStateMonitorInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Reports "app_paused" and "app_unpaused".
class BackgroundStateMonitorAnalyticsInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Platform::BackgroundState
