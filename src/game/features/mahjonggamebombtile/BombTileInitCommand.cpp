/*
 * Sets up the bomb tile feature: all bindings are made in one step, then the tile service and the
 * tile system are started in steps of their own.
 */
#include "game/features/mahjonggamebombtile/BombTileInitCommand.h"

#include "game/features/mahjonggamebombtile/BombPopupService.h"
#include "game/features/mahjonggamebombtile/BombTileService.h"
#include "game/features/mahjonggamebombtile/BombTileSystem.h"

namespace Features::MahjongGameBombTile {

void BombTileInitCommand::BindDependencies()
{
    BindLogger<BombTileService>("BombTile");
    Bind<IBombTileService>().To<BombTileService>();
    Bind<IBombTileSystem>().To<BombTileSystem>();
    // The two popup bindings have no Init call in this command, unlike the tile service and system
    // above.
    Bind<IBombPopupService>().To<BombPopupService>();
    Bind<IBombPopupSystem>().To<BombPopupSystem>();
}

Task<> BombTileInitCommand::InitServices()
{
    Resolve<IBombTileService>().Init();
    return {};
}

Task<> BombTileInitCommand::InitSystems()
{
    Resolve<IBombTileSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameBombTile
