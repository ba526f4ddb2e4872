/*
 * Declares the start-up step that binds the box service and then initializes it.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBoxTile {

class BoxTileInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameBoxTile
