#include "game/features/boostereightcell/EmptyBoosterEightCellService.h"
#include "game/features/boostermagnet/EmptyBoosterMagnetSystem.h"
#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void BindPendingFeatures(Container& container)
{
    // One line a contract, such as `container.Bind<ILeaguesService>().To<EmptyLeaguesService>()`.
    // A feature removes its line when its command joins a pipeline.
    container.Bind<Features::BoosterEightCell::IBoosterEightCellService>()
        .To<Features::BoosterEightCell::EmptyBoosterEightCellService>();
    container.Bind<Features::BoosterMagnet::IBoosterMagnetSystem>()
        .To<Features::BoosterMagnet::EmptyBoosterMagnetSystem>();
}

} // namespace Game::Initialization
