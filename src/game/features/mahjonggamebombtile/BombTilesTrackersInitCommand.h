/*
 * Binds and starts the service that tracks bomb tiles for analytics.
 */
#pragma once

#include "game/features/mahjonggamebombtile/BombTilesTrackersService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBombTile::Analytics {

class BombTilesTrackersInitCommand final : public BaseFeatureInitCommand {
    // Bound under its own type, with no interface between, so InitServices resolves it by the
    // class name.
    void BindDependencies() override { Bind<BombTilesTrackersService>().ToSelf(); }

    Task<> InitServices() override
    {
        Resolve<BombTilesTrackersService>().Init();
        return {};
    }
};

} // namespace Features::MahjongGameBombTile::Analytics
