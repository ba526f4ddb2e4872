#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void BindPendingFeatures(Container&)
{
    // One line a contract, such as `container.Bind<ILeaguesService>().To<EmptyLeaguesService>()`.
    // A feature removes its line when its command joins a pipeline. None is pending now.
}

} // namespace Game::Initialization
