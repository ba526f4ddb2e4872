/*
 * Declares the command that binds the backgrounds service and system and starts the latter without
 * awaiting it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBackgrounds {

class MahjongGameBackgroundsInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameBackgrounds
