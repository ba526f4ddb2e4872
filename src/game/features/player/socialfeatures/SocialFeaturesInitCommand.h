/*
 * Declares the start-up command that binds the social features' dependencies and overrides nothing
 * else.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::SocialFeatures {

class SocialFeaturesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::SocialFeatures
