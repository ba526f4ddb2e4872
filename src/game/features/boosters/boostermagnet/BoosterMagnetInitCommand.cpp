/*
 * Wires the magnet booster into the game: its stock, logger, service and system are bound first,
 * and the service and the system are then resolved and started in steps of their own.
 */
#include "game/features/boosters/boostermagnet/BoosterMagnetInitCommand.h"

#include "game/features/boosters/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetService.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetSystem.h"
#include "game/features/boosters/boostermagnet/BoosterMagnetUserModel.h"
#include "game/features/boosters/boostermagnet/views/BoosterMagnetAnimationController.h"

namespace Features::BoosterMagnet {

void BoosterMagnetInitCommand::BindDependencies()
{
    BindStock<BoosterMagnetService, BoosterMagnetUserModel>(BoosterMagnetConstants::Names);
    // Ties the logger to the animation controller's type, so its messages go to the magnet's
    // channel.
    BindLogger<BoosterMagnetAnimationController>(BoosterMagnetConstants::LoggerChannel);
    Bind<IBoosterMagnetService>().To<BoosterMagnetService>();
    Bind<IBoosterMagnetSystem>().To<BoosterMagnetSystem>();
}

Task<> BoosterMagnetInitCommand::InitServices()
{
    // Resolved by interface, which works only once BindDependencies has tied it to the service.
    Resolve<IBoosterMagnetService>().Init();
    return {};
}

Task<> BoosterMagnetInitCommand::InitSystems()
{
    Resolve<IBoosterMagnetSystem>().Init();
    return {};
}

void BoosterMagnetInitCommand::InitDebug(IDebugService& debug)
{
    // Hands over the save model itself, where the eight-cell booster passes a getter and a setter
    // that go through its service.
    AddCountOption(debug, "Magnet", Resolve<BoosterMagnetUserModel>());
}

} // namespace Features::BoosterMagnet
