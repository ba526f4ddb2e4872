/*
 * Brings the icon overrides into the game's start-up, first by binding the service and then by
 * starting it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameGraphicsFactoryIconsOverrides {

class MahjongGameGraphicsFactoryIconsOverridesInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameGraphicsFactoryIconsOverrides
