#include "game/features/economy/advertising/AdvertisingInitCommands.h"
#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddPreTemplateFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // Commands that the framework's features depend on.
    executor.Add<Features::Advertising::AdvertisingPreInitCommand>();
}

} // namespace Game::Initialization
