/*
 * Binds the coin multiplier's service and system, and initialises each in its own stage.
 */
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierInitCommand.h"

#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierService.h"
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierSystem.h"

namespace Features::LevelRewardCoinsMultiplier {

void LevelRewardCoinsMultiplierInitCommand::BindDependencies()
{
    Bind<ILevelRewardCoinsMultiplierService>().To<LevelRewardCoinsMultiplierService>();
    Bind<ILevelRewardCoinsMultiplierSystem>().To<LevelRewardCoinsMultiplierSystem>();
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitServices()
{
    // Resolving alone is not enough: Init() registers the collector and subscribes to the events,
    // and without it no coins would be counted.
    Resolve<ILevelRewardCoinsMultiplierService>().Init();
    return {};
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitSystems()
{
    // The icon and container are registered only by this call.
    Resolve<ILevelRewardCoinsMultiplierSystem>().Init();
    return {};
}

} // namespace Features::LevelRewardCoinsMultiplier
