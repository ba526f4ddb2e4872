/*
 * Binds the services and systems of the bomb tiles and their popup, then starts the two that need
 * it: the tile service, which hooks into map generation, clicks and shuffles, and the tile system,
 * which registers animations and vibrations. The popup classes are only bound.
 */
#include "game/features/board/mahjonggamebombtile/BombTileInitCommand.h"

#include "game/features/board/mahjonggamebombtile/BombPopupService.h"
#include "game/features/board/mahjonggamebombtile/BombTileService.h"
#include "game/features/board/mahjonggamebombtile/BombTileSystem.h"

namespace Features::MahjongGameBombTile {

void BombTileInitCommand::BindDependencies()
{
    // The tile service takes a logger in its constructor, so this binding belongs to its own.
    BindLogger<BombTileService>("BombTile");
    Bind<IBombTileService>().To<BombTileService>();
    Bind<IBombTileSystem>().To<BombTileSystem>();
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
