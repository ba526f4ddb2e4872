/*
 * Wires up the magnet booster in stages: the bindings come first, then the service and the system
 * are resolved through their interfaces and initialised, and a debug option edits the stored
 * amount.
 */
#include "game/features/boostermagnet/BoosterMagnetInitCommand.h"

#include "game/features/boostermagnet/BoosterMagnetConstants.h"
#include "game/features/boostermagnet/BoosterMagnetService.h"
#include "game/features/boostermagnet/BoosterMagnetSystem.h"
#include "game/features/boostermagnet/BoosterMagnetUserModel.h"
#include "game/features/boostermagnet/views/BoosterMagnetAnimationController.h"

namespace Features::BoosterMagnet {

void BoosterMagnetInitCommand::BindDependencies()
{
    // Gives the shared stock code the service, its save model and the names they work under.
    BindStock<BoosterMagnetService, BoosterMagnetUserModel>(BoosterMagnetConstants::Names);
    BindLogger<BoosterMagnetAnimationController>(BoosterMagnetConstants::LoggerChannel);
    Bind<IBoosterMagnetService>().To<BoosterMagnetService>();
    Bind<IBoosterMagnetSystem>().To<BoosterMagnetSystem>();
}

Task<> BoosterMagnetInitCommand::InitServices()
{
    Resolve<IBoosterMagnetService>().Init();
    // `Init` finishes before it returns, so there is nothing to await.
    return {};
}

Task<> BoosterMagnetInitCommand::InitSystems()
{
    Resolve<IBoosterMagnetSystem>().Init();
    return {};
}

void BoosterMagnetInitCommand::InitDebug(IDebugService& debug)
{
    AddCountOption(debug, "Magnet", Resolve<BoosterMagnetUserModel>());
}

} // namespace Features::BoosterMagnet
