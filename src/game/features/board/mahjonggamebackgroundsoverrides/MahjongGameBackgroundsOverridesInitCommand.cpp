/*
 * Binds the overrides service to its interface and runs its Init, which adds the override table to
 * the backgrounds service as a processor.
 */
#include "game/features/board/mahjonggamebackgroundsoverrides/MahjongGameBackgroundsOverridesInitCommand.h"

#include "game/features/board/mahjonggamebackgroundsoverrides/MahjongGameBackgroundsOverridesService.h"

namespace Features::MahjongGameBackgroundsOverrides {

void MahjongGameBackgroundsOverridesInitCommand::BindDependencies()
{
    Bind<IMahjongGameBackgroundsOverridesService>().To<MahjongGameBackgroundsOverridesService>();
}

Task<> MahjongGameBackgroundsOverridesInitCommand::InitServices()
{
    Resolve<IMahjongGameBackgroundsOverridesService>().Init();
    // Init has done its work by now, so there is nothing to wait for.
    return {};
}

} // namespace Features::MahjongGameBackgroundsOverrides
