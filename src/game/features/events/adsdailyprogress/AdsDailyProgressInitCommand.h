/*
 * Start-up command of ads daily progress: one step binds, the others start the service and the
 * system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::AdsDailyProgress {

class AdsDailyProgressInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::AdsDailyProgress
