/*
 * Registers a booster's icon, trail and two containers with the rewards system under its
 * `CurrencyName`, the same key under which its stock collects rewards. The container paths are
 * shared constants, while the icon and trail come from `names`.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/BoosterConstants.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::BoostersComponents {

/// Tells the rewards system how the booster looks as a reward.
inline void RegisterRewardVisuals(IRewardsSystem& rewards, const BoosterNames& names)
{
    using namespace BoosterConstants;
    using enum RewardSystemResourceType;
    rewards[Icon].RegisterResource(names.CurrencyName, names.IconResourcePath);
    rewards[Container].RegisterResource(names.CurrencyName, ContainerResourcePath);
    rewards[Container].RegisterResource(names.CurrencyName, PlusContainerResourcePath, PlusContainerVariant);
    rewards[Trail].RegisterResource(names.CurrencyName, names.TrailResourcePath);
}

} // namespace Features::BoostersComponents
