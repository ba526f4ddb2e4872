#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // The game's features; the tools of development builds come last.
}

} // namespace Game::Initialization
