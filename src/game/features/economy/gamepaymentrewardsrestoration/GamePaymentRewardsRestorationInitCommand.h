/*
 * Declares the command that binds the restoration feature's classes and starts its services and
 * its system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::GamePaymentRewardsRestoration {

class GamePaymentRewardsRestorationInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::GamePaymentRewardsRestoration
