/*
 * Binds the bomb reporting service to its interface and starts it. Nothing is reported before
 * InitServices runs, because Init makes the subscriptions and the constructor only stores
 * references.
 */
#pragma once

#include "game/features/board/mahjonggamebombtile/BombTilesTrackersService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameBombTile::Analytics {

class BombTilesTrackersInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<IBombTilesTrackersService>().To<BombTilesTrackersService>(); }

    Task<> InitServices() override
    {
        Resolve<IBombTilesTrackersService>().Init();
        return {};
    }
};

} // namespace Features::MahjongGameBombTile::Analytics
