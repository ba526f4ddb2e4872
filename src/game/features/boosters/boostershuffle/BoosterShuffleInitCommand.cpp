/*
 * Binds the shuffle booster's classes to their interfaces, then starts the service and the system.
 * The later steps resolve what BindDependencies has bound, so it must run first.
 */
#include "game/features/boosters/boostershuffle/BoosterShuffleInitCommand.h"

#include "game/features/boosters/boostershuffle/BoosterShuffleConstants.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleService.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleSystem.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleUserModel.h"
#include "game/features/boosters/boostershuffle/views/BoosterShuffleAnimationController.h"

namespace Features::BoosterShuffle {

void BoosterShuffleInitCommand::BindDependencies()
{
    // Sets up the stock from the shuffle's names and user model; BoosterShuffleService takes a
    // stock in its constructor.
    BindStock<BoosterShuffleService, BoosterShuffleUserModel>(BoosterShuffleConstants::Names);
    BindLogger<BoosterShuffleAnimationController>(BoosterShuffleConstants::LoggerChannel);
    Bind<IBoosterShuffleService>().To<BoosterShuffleService>();
    Bind<IBoosterShuffleSystem>().To<BoosterShuffleSystem>();
}

Task<> BoosterShuffleInitCommand::InitServices()
{
    // Init runs within this call, as the function is no coroutine; the empty task has nothing left
    // to wait for.
    Resolve<IBoosterShuffleService>().Init();
    return {};
}

Task<> BoosterShuffleInitCommand::InitSystems()
{
    Resolve<IBoosterShuffleSystem>().Init();
    return {};
}

void BoosterShuffleInitCommand::InitDebug(IDebugService& debug)
{
    AddCountOption(debug, "Shuffle", Resolve<BoosterShuffleUserModel>());
}

} // namespace Features::BoosterShuffle
