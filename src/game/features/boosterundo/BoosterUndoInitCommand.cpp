/*
 * Wires the undo booster into the container and starts it: the bindings come first, because the
 * later stages resolve the service, the system and the model by them.
 */
#include "game/features/boosterundo/BoosterUndoInitCommand.h"

#include "game/features/boosterundo/BoosterUndoConstants.h"
#include "game/features/boosterundo/BoosterUndoService.h"
#include "game/features/boosterundo/BoosterUndoSystem.h"
#include "game/features/boosterundo/BoosterUndoUserModel.h"
#include "game/features/boosterundo/views/BoosterUndoAnimationController.h"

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
    Resolve<IBoosterUndoService>().Init();
    // Init is a plain call that has returned by now, so the task has nothing left to wait for.
    return {};
}

Task<> BoosterUndoInitCommand::InitSystems()
{
    Resolve<IBoosterUndoSystem>().Init();
    return {};
}

void BoosterUndoInitCommand::InitDebug(IDebugService& debug)
{
    // Hands over the user model that BindStock paired with the service above.
    AddCountOption(debug, "Undo", Resolve<BoosterUndoUserModel>());
}

} // namespace Features::BoosterUndo
