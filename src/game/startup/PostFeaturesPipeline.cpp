#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddPostFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // Commands that depend on every feature.
}

} // namespace Game::Initialization
