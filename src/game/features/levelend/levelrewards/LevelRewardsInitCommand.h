/*
 * Declares the start-up command that binds the level reward service and creates it in the service
 * stage.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::LevelRewards {

class LevelRewardsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::LevelRewards
