/*
 * Declares the binding and service steps of tile counting; there is no systems step to run.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameTileCounting {

class MahjongGameTileCountingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

} // namespace Features::MahjongGameTileCounting
