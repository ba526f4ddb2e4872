#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddPreTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // Commands that the framework's features depend on.
}

} // namespace Game::Initialization
