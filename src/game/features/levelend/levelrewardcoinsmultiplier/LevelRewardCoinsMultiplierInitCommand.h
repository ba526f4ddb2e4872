/*
 * Declares the start-up command that sets up the multiplier's reward handling with the services
 * and its look with the systems.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::LevelRewardCoinsMultiplier {

class LevelRewardCoinsMultiplierInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::LevelRewardCoinsMultiplier
