/*
 * Wires the undo booster into the game: it binds the service, the system and the animation's
 * logger, starts the service and the system, and adds a debug option for the amount. The service
 * and the system are resolved through their interfaces.
 */
#include "game/features/boosters/boosterundo/BoosterUndoInitCommand.h"

#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"
#include "game/features/boosters/boosterundo/BoosterUndoService.h"
#include "game/features/boosters/boosterundo/BoosterUndoSystem.h"
#include "game/features/boosters/boosterundo/BoosterUndoUserModel.h"
#include "game/features/boosters/boosterundo/views/BoosterUndoAnimationController.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::BoosterUndo {

void BoosterUndoInitCommand::BindDependencies()
{
    BindStock<BoosterUndoService, BoosterUndoUserModel>(BoosterUndoConstants::Names);
    BindLogger<BoosterUndoAnimationController>(BoosterUndoConstants::LoggerChannel);
    Bind<IBoosterUndoService>().To<BoosterUndoService>();
    Bind<IBoosterUndoSystem>().To<BoosterUndoSystem>();
}

Task<> BoosterUndoInitCommand::InitServices()
{
    auto& service = Resolve<IBoosterUndoService>();
    service.Init();
    // The levels are handed over here and not in the constructor, so the undo service can be built
    // without them.
    service.RegisterLevelService(Resolve<Levels::ILevelsService>());
    // Nothing above waits, so there is no work left for the task.
    return {};
}

Task<> BoosterUndoInitCommand::InitSystems()
{
    Resolve<IBoosterUndoSystem>().Init();
    return {};
}

void BoosterUndoInitCommand::InitDebug(IDebugService& debug)
{
    AddCountOption(debug, "Undo", Resolve<BoosterUndoUserModel>());
}

} // namespace Features::BoosterUndo
