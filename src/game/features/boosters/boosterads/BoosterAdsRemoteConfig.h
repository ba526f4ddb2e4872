#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::BoosterAds {

struct BoosterAdsRewardsConfigDifficulty {
    int LevelDifficultyTypeFrom = 0;
    /// Picks for each level number.
    int AttemptsPerLevel = 0;
    float CollectAllBtnChance = 0;
    std::vector<RewardWeightConfig> RewardsFirstChests;
    std::vector<RewardWeightConfig> RewardsSecondChests;

    RECORD(LevelDifficultyTypeFrom, AttemptsPerLevel, CollectAllBtnChance, RewardsFirstChests, RewardsSecondChests)
};

struct BoosterAdsRewardsConfigLevel {
    int LevelFrom = 0;
    std::vector<BoosterAdsRewardsConfigDifficulty> Difficulties;

    RECORD(LevelFrom, Difficulties)
};

struct BoosterAdsRemoteConfig {
    int MinLevel = 0;
    /// Later levels cycle through the table's last `RepeatLast`.
    int TotalLevelsCount = 0;
    int RepeatLast = 0;
    /// Fills a chest for which there is nothing to draw.
    Reward EmergencyReward;
    std::vector<BoosterAdsRewardsConfigLevel> Levels;

    RECORD(MinLevel, TotalLevelsCount, RepeatLast, EmergencyReward, Levels)
};

} // namespace Features::BoosterAds
