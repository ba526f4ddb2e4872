#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Template::CrashReporting {

/// From here on, new loggers and the engine's own messages also reach the crash reporter.
class LoggerInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Keeps the player's id on the crash reports.
class FirebaseCrashlyticsInitCommand : public InitializationCommand,
                                       public Platform::Reinitialization::IReinitializationParticipant {
    Task<> ExecuteInternal() override;
    Task<> Reinitialize(ReinitializationProgress progress) override;
};

} // namespace Kestrel::Template::CrashReporting
