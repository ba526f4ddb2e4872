/*
 * Declares the setup step that binds the reward animation service, declares its signals and
 * initialises it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::RewardAnimations {

class RewardAnimationInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::RewardAnimations
