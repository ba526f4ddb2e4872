/*
 * Binds the background service and system to their interfaces and starts the system.
 */
#include "game/features/mahjonggamebackgrounds/MahjongGameBackgroundsInitCommand.h"

#include "game/features/mahjonggamebackgrounds/MahjongGameBackgroundsService.h"
#include "game/features/mahjonggamebackgrounds/MahjongGameBackgroundsSystem.h"

namespace Features::MahjongGameBackgrounds {

void MahjongGameBackgroundsInitCommand::BindDependencies()
{
    Bind<IMahjongGameBackgroundsService>().To<MahjongGameBackgroundsService>();
    Bind<IMahjongGameBackgroundsSystem>().To<MahjongGameBackgroundsSystem>();
}

Task<> MahjongGameBackgroundsInitCommand::InitSystems()
{
    // This method is no coroutine, so Init is called right away, before the task is returned, and
    // not when somebody awaits it.
    Resolve<IMahjongGameBackgroundsSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameBackgrounds
