#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::TugMatch {

struct TugMatchGameResultData {
    /// Seconds.
    int Cooldown = 0;
    /// Matches of this end after which the event rests for the rest of the daily cycle; 0 closes it.
    int LimitsPerDay = 0;

    RECORD(Cooldown, LimitsPerDay)
};

struct TugMatchGeneralSettingsRemoteConfig {
    std::string EventId;
    /// Any of them opens the event; none means always.
    std::vector<std::string> AvailabilityConditions;
    /// Seconds after local midnight at which the daily cycle starts.
    int ResetTimeShift = 0;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    int WinPopupPriority = 0;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig
        StartingPopupAutoOpenSettings;
    /// Seconds of one match, from the start of its search.
    int GameTime = 0;
    TugMatchGameResultData WinData;
    TugMatchGameResultData LoseData;

    RECORD(EventId, AvailabilityConditions, ResetTimeShift, LobbyIconPosition, LobbyIconPriority, WinPopupPriority,
        StartingPopupAutoOpenSettings, GameTime, WinData, LoseData)
};

struct TugMatchStageSettings {
    /// Won levels that win the stage, for the player and the paired bot alike.
    int TargetLevels = 0;
    /// The bot's seconds for a won level, and for one while fewer than two are missing.
    int TimeForLvl = 0;
    int TimeForLastLvl = 0;
    int Scatter = 0;
    std::vector<Reward> Rewards;

    RECORD(TargetLevels, TimeForLvl, TimeForLastLvl, Scatter, Rewards)
};

struct TugMatchStagesSetSettings {
    std::vector<std::string> AvailabilityConditions;
    std::vector<TugMatchStageSettings> Stages;

    RECORD(AvailabilityConditions, Stages)
};

struct TugMatchStagesSettingsRemoteConfig {
    std::vector<TugMatchStagesSetSettings> StagesSets;

    RECORD(StagesSets)
};

} // namespace Features::TugMatch
