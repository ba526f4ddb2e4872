#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::MahjongGameWinPopup {

/// The offer of one more reward for a rewarded ad. `level` is the player's, `difficulty` the won level's.
class IMahjongGameWinPopupAdsService {
public:
    virtual ~IMahjongGameWinPopupAdsService() = default;

    virtual void UpdateConfigs() = 0;
    /// Draws anew on every call.
    virtual bool IsCanShowAds(int level, int difficulty) = 0;
    /// Null when the settings hold none.
    virtual RewardPtr GetReward(int level, int difficulty) = 0;
    /// True when the ad was watched and the reward granted.
    virtual Task<bool> ShowRewardedAds(RewardPtr reward) = 0;
};

} // namespace Features::MahjongGameWinPopup
