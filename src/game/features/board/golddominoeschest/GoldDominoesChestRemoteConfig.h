#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::GoldDominoesChest {

struct GoldDominoesChestRemoteConfigDifficulty {
    int LevelDifficultyTypeFrom = 0;
    /// By bag name.
    OrderedMap<std::string, std::vector<RewardWeightConfig>> BagRewards;

    RECORD(LevelDifficultyTypeFrom, BagRewards)
};

struct GoldDominoesChestRemoteConfigLevel {
    int LevelFrom = 0;
    std::vector<GoldDominoesChestRemoteConfigDifficulty> Difficulties;

    RECORD(LevelFrom, Difficulties)
};

struct GoldDominoesChestRemoteConfig {
    /// The gold tiles that each bag needs, the smallest bag first.
    OrderedMap<std::string, int> BagOpenCount;
    /// In a level with more gold tiles than any bag needs, this bag needs them all.
    std::string LastBag;
    int TotalLevelsCount = 0;
    int RepeatLast = 0;
    std::vector<GoldDominoesChestRemoteConfigLevel> Levels;

    RECORD(BagOpenCount, LastBag, TotalLevelsCount, RepeatLast, Levels)
};

} // namespace Features::GoldDominoesChest
