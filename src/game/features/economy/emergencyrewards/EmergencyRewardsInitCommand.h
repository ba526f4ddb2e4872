/*
 * Declares the feature's startup steps: the bindings, the service's start and the system's start.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::EmergencyRewards {

class EmergencyRewardsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::EmergencyRewards
