/*
 * Declares the start-up step of the background overrides: bindings in one method, the reading of
 * the table in the other.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBackgroundsOverrides {

class MahjongGameBackgroundsOverridesInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameBackgroundsOverrides
