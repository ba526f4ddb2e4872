#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::MahjongGameWinPopup {

/// The settings of the rewarded-ad offer. While they are not valid, the timer is -1 and nothing is offered.
class IMahjongGameWinPopupAdsConfigs {
public:
    virtual ~IMahjongGameWinPopupAdsConfigs() = default;

    virtual bool IsValid() const = 0;
    virtual void Init() = 0;
    /// Chooses the settings set anew. When none applies, the former one stays.
    virtual void UpdateConfigs() = 0;
    virtual int GetAwaitTimerSeconds() const = 0;
    virtual float GetChanceToShow(int level, int difficulty) const = 0;
    virtual std::vector<RewardWeightConfig> GetRewards(int level, int difficulty) const = 0;
};

} // namespace Features::MahjongGameWinPopup
