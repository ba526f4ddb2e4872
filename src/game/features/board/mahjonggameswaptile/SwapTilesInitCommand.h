/*
 * Declares the start-up steps of swap tiles, kept private because they are reached through the
 * base class.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameSwapTile {

class SwapTilesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameSwapTile
