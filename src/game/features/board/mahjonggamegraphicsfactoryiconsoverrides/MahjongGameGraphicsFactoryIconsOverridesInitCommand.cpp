/*
 * Binds the icon override service to its interface, then resolves and starts it. The order
 * matters: Init registers with the graphics factory, and without the binding there would be no
 * service to resolve.
 */
#include "game/features/board/mahjonggamegraphicsfactoryiconsoverrides/MahjongGameGraphicsFactoryIconsOverridesInitCommand.h"

#include "game/features/board/mahjonggamegraphicsfactoryiconsoverrides/MahjongGameGraphicsFactoryIconsOverridesService.h"

namespace Features::MahjongGameGraphicsFactoryIconsOverrides {

void MahjongGameGraphicsFactoryIconsOverridesInitCommand::BindDependencies()
{
    Bind<IMahjongGameGraphicsFactoryIconsOverridesService>().To<MahjongGameGraphicsFactoryIconsOverridesService>();
}

Task<> MahjongGameGraphicsFactoryIconsOverridesInitCommand::InitServices()
{
    Resolve<IMahjongGameGraphicsFactoryIconsOverridesService>().Init();
    // The registration is complete by now, so the task has nothing left to do.
    return {};
}

} // namespace Features::MahjongGameGraphicsFactoryIconsOverrides
