/*
 * Describes the remote reward table: level rows that hold difficulty rows that hold weighted
 * rewards.
 */
#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::LevelRewards {

struct LevelRewardsConfigDifficulty {
    // A lower bound, not an exact match: with rows from 0 and 2, difficulty 3 takes the one from
    // 2. A row that omits it starts at 0.
    int LevelDifficultyTypeFrom = 0;
    std::vector<RewardWeightConfig> Rewards;

    RECORD(LevelDifficultyTypeFrom, Rewards)
};

struct LevelRewardsConfigLevel {
    int LevelFrom = 0;
    std::vector<LevelRewardsConfigDifficulty> Difficulties;

    RECORD(LevelFrom, Difficulties)
};

struct LevelRewardsConfig {
    int ConfigID = 0;
    int TotalLevelsCount = 0;
    /// How many of the last levels repeat beyond the total.
    int RepeatLast = 0;
    std::vector<LevelRewardsConfigLevel> Levels;

    RECORD(ConfigID, TotalLevelsCount, RepeatLast, Levels)
};

} // namespace Features::LevelRewards
