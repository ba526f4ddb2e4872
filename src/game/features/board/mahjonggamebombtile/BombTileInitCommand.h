/*
 * Declares the start-up step of the bomb tiles, split into bindings, services and systems.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBombTile {

class BombTileInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::MahjongGameBombTile
