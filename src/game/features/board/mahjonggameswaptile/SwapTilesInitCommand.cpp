/*
 * Binds the swap service and system to their interfaces, then initialises each through its
 * interface in a separate phase.
 */
#include "game/features/board/mahjonggameswaptile/SwapTilesInitCommand.h"

#include "game/features/board/mahjonggameswaptile/SwapTileSystem.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesService.h"

namespace Features::MahjongGameSwapTile {

void SwapTilesInitCommand::BindDependencies()
{
    Bind<ISwapTilesService>().To<SwapTilesService>();
    Bind<ISwapTilesSystem>().To<SwapTileSystem>();
}

Task<> SwapTilesInitCommand::InitServices()
{
    // This subscribes the service to the board; without it a clicked swap tile would trigger no
    // swap.
    Resolve<ISwapTilesService>().Init();
    return {};
}

Task<> SwapTilesInitCommand::InitSystems()
{
    Resolve<ISwapTilesSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameSwapTile
