/*
 * Declares the initialization command whose one override registers the vibration feature's
 * bindings.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameVibration {

class MahjongGameVibrationInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
};

} // namespace Features::MahjongGameVibration
