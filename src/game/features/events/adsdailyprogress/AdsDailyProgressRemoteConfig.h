#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::AdsDailyProgress {

/// The chests' contents from a player level on: for each chest, the weighted alternatives.
struct AdsDailyProgressLevelChests {
    int LevelFrom = 0;
    std::vector<std::vector<RewardWeightConfig>> Chests;

    RECORD(LevelFrom, Chests)
};

struct AdsDailyProgressRemoteConfig {
    int OpenAtLvl = 0;
    /// Ads that the popup's own button may show in a window.
    int DailyLimitAds = 0;
    /// Seconds after local midnight at which a window starts.
    int ResetTimeSec = 0;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig AutoOpenSettings;
    /// For each chest, the ads it needs.
    std::vector<int> AdsCountProgress;
    Reward EmergencyReward;
    std::vector<AdsDailyProgressLevelChests> Levels;

    RECORD(OpenAtLvl, DailyLimitAds, ResetTimeSec, LobbyIconPosition, LobbyIconPriority, AutoOpenSettings,
        AdsCountProgress, EmergencyReward, Levels)
};

} // namespace Features::AdsDailyProgress
