/*
 * Wires the eight-cell booster into the game. The bindings come first, since the later steps
 * resolve the service and the system through their interfaces and call Init on them. The debug
 * option reads and changes the stock through the same service.
 */
#include "game/features/boosters/boostereightcell/BoosterEightCellInitCommand.h"

#include "game/features/boosters/boostereightcell/BoosterEightCellConstants.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellService.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellSystem.h"
#include "game/features/boosters/boostereightcell/BoosterEightCellUserModel.h"

namespace Features::BoosterEightCell {

void BoosterEightCellInitCommand::BindDependencies()
{
    BindStock<BoosterEightCellService, BoosterEightCellUserModel>(BoosterEightCellConstants::Names);
    Bind<IBoosterEightCellService>().To<BoosterEightCellService>();
    Bind<IBoosterEightCellSystem>().To<BoosterEightCellSystem>();
}

Task<> BoosterEightCellInitCommand::InitServices()
{
    Resolve<IBoosterEightCellService>().Init();
    return {};
}

Task<> BoosterEightCellInitCommand::InitSystems()
{
    Resolve<IBoosterEightCellSystem>().Init();
    return {};
}

void BoosterEightCellInitCommand::InitDebug(IDebugService& debug)
{
    auto& service = Resolve<IBoosterEightCellService>();
    // The lambdas keep a reference to the service, so it must outlive the option.
    AddCountOption(
        debug, "Eight Cell", [&service] { return service.EightCellCount(); },
        [&service](int amount) {
            // The option gives a target count, while AddBooster takes a difference: with 3 owned,
            // entering 5 adds 2 and entering 0 adds -3.
            service.AddBooster(BoosterEightCellConstants::CheatReason, amount - service.EightCellCount());
        });
}

} // namespace Features::BoosterEightCell
