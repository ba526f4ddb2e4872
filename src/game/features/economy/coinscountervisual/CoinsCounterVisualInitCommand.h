/*
 * Declares the start-up command that binds the coin counter's service and initialises it in the
 * services step.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::CoinsCounterVisual {

class CoinsCounterVisualInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::CoinsCounterVisual
