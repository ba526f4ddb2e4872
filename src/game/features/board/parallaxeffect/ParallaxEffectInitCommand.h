#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::ParallaxEffect {

/// Binds nothing: it only switches the gravity sensor on.
class ParallaxEffectInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> KeepSensorAwake();
};

} // namespace Features::ParallaxEffect
