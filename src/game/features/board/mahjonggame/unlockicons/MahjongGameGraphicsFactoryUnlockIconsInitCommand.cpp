/*
 * Binds the unlock service to its interface and then starts it through that interface.
 * InitServices resolves what BindDependencies has bound, so the binding has to come first.
 */
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsInitCommand.h"

#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsService.h"

namespace Features::MahjongGameGraphicsFactoryUnlockIcons {

void MahjongGameGraphicsFactoryUnlockIconsInitCommand::BindDependencies()
{
    Bind<IMahjongGameGraphicsFactoryUnlockIconsService>().To<MahjongGameGraphicsFactoryUnlockIconsService>();
}

Task<> MahjongGameGraphicsFactoryUnlockIconsInitCommand::InitServices()
{
    // The returned task ends once the first fill is done and the event handlers are subscribed.
    return Resolve<IMahjongGameGraphicsFactoryUnlockIconsService>().Init();
}

} // namespace Features::MahjongGameGraphicsFactoryUnlockIcons
