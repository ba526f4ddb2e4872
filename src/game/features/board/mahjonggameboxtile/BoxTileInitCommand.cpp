/*
 * Binds the box service and its logger, then starts it. Binding has to come first, as InitServices
 * resolves the service to call Init.
 */
#include "game/features/board/mahjonggameboxtile/BoxTileInitCommand.h"

#include "game/features/board/mahjonggameboxtile/BoxTileService.h"

namespace Features::MahjongGameBoxTile {

void BoxTileInitCommand::BindDependencies()
{
    BindLogger<BoxTileService>("Features.MahjongGameBoxTile.IBoxTileService");
    Bind<IBoxTileService>().To<BoxTileService>();
}

Task<> BoxTileInitCommand::InitServices()
{
    Resolve<IBoxTileService>().Init();
    return {};
}

} // namespace Features::MahjongGameBoxTile
