#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::Leagues {

using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig;

/// A moment of the week, in UTC.
struct LeaguesStartingDayOfWeekData {
    /// In English: "Monday".
    std::string Day;
    /// "hours:minutes:seconds".
    std::string Time;

    RECORD(Day, Time)
};

struct LeaguesRankLossPopupSettingsRemoteConfig {
    int MinDroppedPlacesToShow = 0;
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> RankLossPopupAutoOpenSettings;

    RECORD(MinDroppedPlacesToShow, RankLossPopupAutoOpenSettings)
};

/// The remote value "LeaguesGeneralSettings".
struct LeaguesGeneralSettingsRemoteConfig {
    int MinLevel = 0;
    int FirstAttemptMinLevel = 0;
    float FirstAttemptMultiplier = 0;
    /// The league types, lowest first.
    std::vector<std::string> Leagues;
    /// When a new league begins.
    std::optional<LeaguesStartingDayOfWeekData> StartDate;
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> UpgradeStepAvailableAutoOpenSettings;
    std::optional<LiveOpsAutomaticDisplayRemoteConfig> FinishAutoOpenSettings;
    std::optional<LeaguesRankLossPopupSettingsRemoteConfig> RankLossPopupSettings;

    RECORD(MinLevel, FirstAttemptMinLevel, FirstAttemptMultiplier, Leagues, StartDate,
        UpgradeStepAvailableAutoOpenSettings, FinishAutoOpenSettings, RankLossPopupSettings)
};

/// Every read converts the remote value anew. One that is absent or damaged gives nothing.
class ILeaguesRemoteConfigs {
public:
    virtual ~ILeaguesRemoteConfigs() = default;

    virtual std::optional<LeaguesGeneralSettingsRemoteConfig> GeneralSettings() const = 0;
};

} // namespace Features::Leagues
