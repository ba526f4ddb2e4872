#include "game/features/audiostate/AudioStateInitCommand.h"
#include "game/features/gameconfigupdater/GameConfigUpdaterInitCommand.h"
#include "game/features/localization/LocalizationAnalyticsInitCommand.h"
#include "game/features/reinitialization/ReinitializationSceneInitCommand.h"
#include "game/startup/Pipelines.h"

namespace Game::Initialization {

void AddFeaturesPipeline(InitializationCommandExecutor& executor)
{
    // The game's features; the tools of development builds come last.
    executor.Add<Features::AudioState::AudioStateInitCommand>();
    executor.Add<Features::GameConfigUpdater::GameConfigUpdaterInitCommand>();
    executor.Add<Features::Localization::Analytics::LocalizationAnalyticsInitCommand>();
    executor.Add<Features::Reinitialization::ReinitializationSceneInitCommand>();
}

} // namespace Game::Initialization
