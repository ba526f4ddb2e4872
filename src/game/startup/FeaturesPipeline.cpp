#include "game/features/audiostate/AudioStateInitCommand.h"
#include "game/features/reinitialization/ReinitializationSceneInitCommand.h"
#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // The game's features; the tools of development builds come last.
    executor.Add<Features::AudioState::AudioStateInitCommand>();
    executor.Add<Features::Reinitialization::ReinitializationSceneInitCommand>();
}

} // namespace Game::Initialization
