#include "game/features/mahjonggameswaptile/SwapTilesInitCommand.h"

#include "game/features/mahjonggameswaptile/SwapTileSystem.h"
#include "game/features/mahjonggameswaptile/SwapTilesService.h"

namespace Features::MahjongGameSwapTile {

void SwapTilesInitCommand::BindDependencies()
{
    Bind<ISwapTilesService>().To<SwapTilesService>();
}

Task<> SwapTilesInitCommand::InitServices()
{
    Resolve<ISwapTilesService>().Init();
    return {};
}

Task<> SwapTilesInitCommand::InitSystems()
{
    Create<SwapTileSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameSwapTile
