/*
 * Start-up command that binds the start-balance analytics service and runs its Init.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::StartBalanceAnalytics {

class StartBalanceAnalyticsInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::StartBalanceAnalytics
