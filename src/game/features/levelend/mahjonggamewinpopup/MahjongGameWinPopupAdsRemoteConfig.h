#pragma once

#include "game/utils/LevelsWithDifficultiesConfig.h"
#include "kestrel/template/conditions/ConditionsList.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::MahjongGameWinPopup {

struct MahjongGameWinPopupAdsDifficultyRemoteConfig : Game::Utils::DifficultyConfigBase {
    /// From 0 to 1.
    float ChanceToShow = 0;
    /// Only the first reward of an alternative is offered.
    std::vector<RewardWeightConfig> RewardsWithWeight;

    RECORD(LevelDifficultyTypeFrom, ChanceToShow, RewardsWithWeight)
};

struct MahjongGameWinPopupAdsSettingsSetRemoteConfig {
    Kestrel::Template::Conditions::ConditionsList AvailabilityConditions;
    Game::Utils::LevelsWithDifficultiesConfig<MahjongGameWinPopupAdsDifficultyRemoteConfig> Levels;

    RECORD(AvailabilityConditions, Levels)
};

/// The remote value "WinSequenceRewardedAds".
struct MahjongGameWinPopupAdsRemoteConfig {
    int TimerSeconds = 0;
    /// The first that applies is used.
    std::vector<MahjongGameWinPopupAdsSettingsSetRemoteConfig> SettingsSets;

    RECORD(TimerSeconds, SettingsSets)
};

} // namespace Features::MahjongGameWinPopup
