/*
 * Declares the system that tells the rewards system how to show the multiplier reward.
 * Construction only stores the reference; the resources are registered when Init() is called.
 */
#pragma once

#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::LevelRewardCoinsMultiplier {

class ILevelRewardCoinsMultiplierSystem {
public:
    virtual ~ILevelRewardCoinsMultiplierSystem() = default;

    virtual void Init() = 0;
};

/// Gives the multiplier reward its look.
class LevelRewardCoinsMultiplierSystem final : public ILevelRewardCoinsMultiplierSystem {
public:
    explicit LevelRewardCoinsMultiplierSystem(IRewardsSystem& rewards) : m_Rewards(rewards) {}

    void Init() override;

private:
    IRewardsSystem& m_Rewards;
};

} // namespace Features::LevelRewardCoinsMultiplier
