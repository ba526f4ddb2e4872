#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Sessions {

/// Counts sessions, with every tap as an interaction.
class SessionCounterServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

/// From here on every analytics event carries "session_num".
class AnalyticsSessionNumberPreprocessorInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// What happens to ads counts as an interaction too.
class AdvertisingSessionInteractionInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Kestrel::Template::Sessions
