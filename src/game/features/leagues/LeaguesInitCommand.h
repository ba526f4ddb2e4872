/*
 * Declares the start-up command that adds the leagues' bindings and overrides no initialisation
 * stage.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Leagues {

class LeaguesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::Leagues
