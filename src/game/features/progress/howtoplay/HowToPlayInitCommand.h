/*
 * Declares the start-up command that binds the guide's service and then initialises it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::HowToPlay {

class HowToPlayInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::HowToPlay
