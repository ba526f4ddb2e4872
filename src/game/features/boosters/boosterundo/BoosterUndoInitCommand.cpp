#include "game/features/boosters/boosterundo/BoosterUndoInitCommand.h"

#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"
#include "game/features/boosters/boosterundo/BoosterUndoService.h"
#include "game/features/boosters/boosterundo/BoosterUndoSystem.h"
#include "game/features/boosters/boosterundo/BoosterUndoUserModel.h"
#include "game/features/boosters/boosterundo/views/BoosterUndoAnimationController.h"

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
