/*
 * Registers the icon and container of the multiplier reward under the same currency name that the
 * service uses for its collector, so one key serves both collecting and showing it.
 */
#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierSystem.h"

#include "game/features/levelend/levelrewardcoinsmultiplier/LevelRewardCoinsMultiplierConstants.h"

namespace Features::LevelRewardCoinsMultiplier {

void LevelRewardCoinsMultiplierSystem::Init()
{
    using namespace LevelRewardCoinsMultiplierConstants;
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(CurrencyName, CurrencyRewardResourcePath);
    m_Rewards[RewardSystemResourceType::Container].RegisterResource(CurrencyName, CurrencyRewardContainerResourcePath);
}

} // namespace Features::LevelRewardCoinsMultiplier
