/*
 * Binds the backgrounds service and system to their interfaces and starts the system when the
 * feature's systems are set up.
 */
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsInitCommand.h"

#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsService.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsSystem.h"

namespace Features::MahjongGameBackgrounds {

void MahjongGameBackgroundsInitCommand::BindDependencies()
{
    Bind<IMahjongGameBackgroundsService>().To<MahjongGameBackgroundsService>();
    Bind<IMahjongGameBackgroundsSystem>().To<MahjongGameBackgroundsSystem>();
}

Task<> MahjongGameBackgroundsInitCommand::InitSystems()
{
    // The task is not awaited, so this step ends without waiting for the first preload.
    Resolve<IMahjongGameBackgroundsSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameBackgrounds
