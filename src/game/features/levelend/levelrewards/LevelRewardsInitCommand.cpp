#include "game/features/levelend/levelrewards/LevelRewardsInitCommand.h"

#include "game/features/levelend/levelrewards/LevelRewardService.h"

namespace Features::LevelRewards {

void LevelRewardsInitCommand::BindDependencies()
{
    BindLogger<LevelRewardService>("LevelRewards");
    Bind<ILevelRewardService>().To<LevelRewardService>();
}

Task<> LevelRewardsInitCommand::InitServices()
{
    // Nobody else asks for the service, and it subscribes when it is made.
    Resolve<ILevelRewardService>();
    return {};
}

} // namespace Features::LevelRewards
