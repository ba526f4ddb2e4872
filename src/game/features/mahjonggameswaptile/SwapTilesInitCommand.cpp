/*
 * Binds the service and the system of the swap tiles, and starts each through its interface in its
 * own step.
 */
#include "game/features/mahjonggameswaptile/SwapTilesInitCommand.h"

#include "game/features/mahjonggameswaptile/SwapTileSystem.h"
#include "game/features/mahjonggameswaptile/SwapTilesService.h"

namespace Features::MahjongGameSwapTile {

void SwapTilesInitCommand::BindDependencies()
{
    // InitServices and InitSystems resolve these interfaces, so both bindings have to exist before
    // either runs.
    Bind<ISwapTilesService>().To<SwapTilesService>();
    Bind<ISwapTilesSystem>().To<SwapTileSystem>();
}

Task<> SwapTilesInitCommand::InitServices()
{
    Resolve<ISwapTilesService>().Init();
    return {};
}

Task<> SwapTilesInitCommand::InitSystems()
{
    Resolve<ISwapTilesSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameSwapTile
