/*
 * Registers how eight-cell rewards look. Init hands the rewards system the booster's bundle of
 * names, which carries the icon and trail paths, so a new path needs a change in the constants
 * alone.
 */
#pragma once

#include "game/features/boosters/boostereightcell/BoosterEightCellConstants.h"
#include "game/features/boosters/boosterscomponents/BoosterRewardVisuals.h"

namespace Features::BoosterEightCell {

class IBoosterEightCellSystem {
public:
    virtual ~IBoosterEightCellSystem() = default;

    virtual void Init() = 0;
};

class BoosterEightCellSystem final : public IBoosterEightCellSystem {
public:
    explicit BoosterEightCellSystem(IRewardsSystem& rewards) : m_Rewards(rewards) {}

    void Init() override { RegisterRewardVisuals(m_Rewards, BoosterEightCellConstants::Names); }

private:
    IRewardsSystem& m_Rewards;
};

} // namespace Features::BoosterEightCell
