#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierInitCommand.h"

#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierConstants.h"
#include "game/features/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::LevelRewardCoinsMultiplier {

void LevelRewardCoinsMultiplierInitCommand::BindDependencies()
{
    Bind<ILevelRewardCoinsMultiplierService>().To<LevelRewardCoinsMultiplierService>();
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitServices()
{
    Resolve<ILevelRewardCoinsMultiplierService>().Init();
    return {};
}

Task<> LevelRewardCoinsMultiplierInitCommand::InitSystems()
{
    using namespace LevelRewardCoinsMultiplierConstants;
    auto& rewards = Resolve<IRewardsSystem>();
    rewards[RewardSystemResourceType::Icon].RegisterResource(CurrencyName, CurrencyRewardResourcePath);
    rewards[RewardSystemResourceType::Container].RegisterResource(CurrencyName, CurrencyRewardContainerResourcePath);
    return {};
}

} // namespace Features::LevelRewardCoinsMultiplier
