/*
 * Binds the gift's save model, service and system, then starts the system.
 */
#include "game/features/boosters/boostergift/BoosterGiftInitCommand.h"

#include "game/features/boosters/boostergift/BoosterGiftSystem.h"

namespace Features::BoosterGift {

void BoosterGiftInitCommand::BindDependencies()
{
    BindUserModel<BoosterGiftService, BoosterGiftUserModel>();
    Bind<IBoosterGiftService>().To<BoosterGiftService>();
    Bind<IBoosterGiftSystem>().To<BoosterGiftSystem>();
}

Task<> BoosterGiftInitCommand::InitSystems()
{
    // The service needs no start of its own: it acts when the system calls it from its
    // subscriptions.
    Resolve<IBoosterGiftSystem>().Init();
    return {};
}

} // namespace Features::BoosterGift
