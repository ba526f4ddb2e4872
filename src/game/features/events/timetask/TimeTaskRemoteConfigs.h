#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::TimeTask {

struct TimeTaskGameResultData {
    /// Seconds.
    int Cooldown = 0;
    /// Games of this end in one daily cycle.
    int LimitsPerDay = 0;

    RECORD(Cooldown, LimitsPerDay)
};

struct TimeTaskGeneralSettingsRemoteConfig {
    /// Any of them opens the feature; none means always.
    std::vector<std::string> AvailabilityConditions;
    /// Seconds after local midnight at which the daily cycle starts.
    int ResetTimeShift = 0;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig
        StartingPopupAutoOpenSettings;
    TimeTaskGameResultData WinData;
    TimeTaskGameResultData LoseData;

    RECORD(AvailabilityConditions, ResetTimeShift, LobbyIconPosition, LobbyIconPriority, StartingPopupAutoOpenSettings,
        WinData, LoseData)
};

/// One game's task: gain `TargetLevels` within `GameTime` seconds.
struct TimeTaskSettingsSet {
    std::vector<std::string> Conditions;
    int TargetLevels = 0;
    int GameTime = 0;
    std::vector<Reward> Rewards;

    RECORD(Conditions, TargetLevels, GameTime, Rewards)
};

struct TimeTaskTargetsSettingsRemoteConfig {
    std::vector<TimeTaskSettingsSet> SettingsSets;

    RECORD(SettingsSets)
};

/// The set chosen when the last game started; a running game keeps its values.
class TimeTaskConfigsUserModel : public BaseSaveModel<TimeTaskConfigsUserModel> {
public:
    SAVED_PROPERTY(std::optional<TimeTaskSettingsSet>, SettingsSet)

    RECORD(As("SettingsSet", m_SettingsSet))
};

} // namespace Features::TimeTask
