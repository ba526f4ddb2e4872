/*
 * Binds the service and the system of the level reward coins multiplier, then starts each in its
 * own phase. Both phases resolve from the container, so the bindings must be made first.
 */
#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierInitCommand.h"

#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierService.h"
#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierSystem.h"

namespace Features::LevelRewardCoinsMultiplier {

void LevelRewardCoinsMultiplierInitCommand::BindDependencies()
{
    Bind<ILevelRewardCoinsMultiplierService>().To<LevelRewardCoinsMultiplierService>();
    Bind<ILevelRewardCoinsMultiplierSystem>().To<LevelRewardCoinsMultiplierSystem>();
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitServices()
{
    Resolve<ILevelRewardCoinsMultiplierService>().Init();
    // Nothing is awaited here, so an empty task is enough.
    return {};
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitSystems()
{
    Resolve<ILevelRewardCoinsMultiplierSystem>().Init();
    return {};
}

} // namespace Features::LevelRewardCoinsMultiplier
