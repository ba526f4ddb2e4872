#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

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

struct LeaguesStartingSettings {
    /// The player included.
    int Participants = 0;
    int PromotionZonePlaces = 0;
    int DemotionZonePlaces = 0;

    RECORD(Participants, PromotionZonePlaces, DemotionZonePlaces)
};

/// "LeaguesStartingSettings", by league type.
struct LeaguesStartingSettingsRemoteConfig {
    OrderedMap<std::string, LeaguesStartingSettings> Leagues;

    RECORD(Leagues)
};

struct LeaguesFinishingRewards {
    std::vector<Kestrel::Template::Features::RewardsService::Reward> Rewards;

    RECORD(Rewards)
};

/// "LeaguesFinishingRewards": by league type, the rewards of each final place, first place first.
struct LeaguesFinishingRewardsRemoteConfig {
    OrderedMap<std::string, std::vector<LeaguesFinishingRewards>> Leagues;

    RECORD(Leagues)
};

struct LeaguesUpgradeSingleStep {
    /// The whole group's score at which the step is reached.
    std::int64_t Target = 0;
    int RewardIcon = 0;
    std::vector<Kestrel::Template::Features::RewardsService::Reward> Rewards;

    RECORD(Target, RewardIcon, Rewards)
};

struct LeaguesUpgradeSteps {
    std::vector<LeaguesUpgradeSingleStep> Steps;

    RECORD(Steps)
};

/// "LeaguesUpgradeSteps", by league type.
struct LeaguesUpgradeStepsRemoteConfig {
    OrderedMap<std::string, LeaguesUpgradeSteps> Leagues;

    RECORD(Leagues)
};

/// "LeaguesBotsGeneralSettings".
struct LeaguesBotsGeneralSettingsRemoteConfig {
    /// A bot's base points per day, by league type.
    OrderedMap<std::string, std::int64_t> PointsPerDayPerLeague;
    /// Bot points are rounded to multiples of it and paid in portions of it.
    std::int64_t RoundingValue = 0;
    /// The least points of a bot's next acquisition for a level start to pull it forward.
    std::int64_t ImmediateDistributionPointsThreshold = 0;
    /// The level-start counts at which a bot is pulled forward; a count listed twice pulls two.
    std::vector<std::int64_t> ImmediateDistributionTemplate;

    RECORD(PointsPerDayPerLeague, RoundingValue, ImmediateDistributionPointsThreshold, ImmediateDistributionTemplate)
};

struct LeaguesBotPointsAcquisitionSettings {
    /// A UTC time of day, "hh:mm:ss".
    std::string Time;
    /// The share of the day's points earned then.
    float Portion = 0;

    RECORD(Time, Portion)
};

struct LeaguesBotDailyPointsAcquisitionSettings {
    /// The relative random spread, either way.
    float PointsSpread = 0;
    /// The random shift of each acquisition's time, either way.
    int ScatterSeconds = 0;
    /// The span over which one acquisition is paid out.
    int IntervalSeconds = 0;
    std::vector<LeaguesBotPointsAcquisitionSettings> Acquisitions;

    RECORD(PointsSpread, ScatterSeconds, IntervalSeconds, Acquisitions)
};

enum class ModifierComparison { Greater = 0, Lower = 1 };

/// Applies by the bot's score minus the player's: `Greater` when that is at least `Value`, `Lower` when at most.
struct LeaguesBotPointsModifier {
    std::int64_t Value = 0;
    ModifierComparison Comparison = ModifierComparison::Greater;
    float Multiplier = 0;

    RECORD(Value, Comparison, Multiplier)
};

struct LeaguesBotSettings {
    float PointsPerDayMultiplier = 0;
    LeaguesBotDailyPointsAcquisitionSettings PointsAcquisition;
    /// By English weekday name, "Sunday" to "Saturday".
    OrderedMap<std::string, float> DailyMultipliers;
    /// The first that applies counts.
    std::vector<LeaguesBotPointsModifier> ScoreModifiers;

    RECORD(PointsPerDayMultiplier, PointsAcquisition, DailyMultipliers, ScoreModifiers)
};

/// "LeaguesBotsSettings", by bot type.
struct LeaguesBotsSettingsRemoteConfig {
    OrderedMap<std::string, LeaguesBotSettings> Bots;

    RECORD(Bots)
};

/// "LeaguesBotsDistribution": for each league type, the alternative fields of bots, as counts by bot type.
struct LeaguesBotsDistributionRemoteConfig {
    std::string DefaultBotType;
    OrderedMap<std::string, std::vector<OrderedMap<std::string, int>>> BotsSets;

    RECORD(DefaultBotType, BotsSets)
};

/// "LeaguesTutorialSettings".
struct LeaguesTutorialSettingsRemoteConfig {
    /// The scores that the league tutorial gives the first league's bots.
    std::vector<std::int64_t> FirstLeagueBotsScores;

    RECORD(FirstLeagueBotsScores)
};

/// Every read converts the remote value anew. One that is absent or damaged gives nothing.
class ILeaguesRemoteConfigs {
public:
    virtual ~ILeaguesRemoteConfigs() = default;

    virtual std::optional<LeaguesGeneralSettingsRemoteConfig> GeneralSettings() const = 0;
    virtual std::optional<LeaguesStartingSettingsRemoteConfig> StartingSettings() const = 0;
    virtual std::optional<LeaguesFinishingRewardsRemoteConfig> FinishingRewards() const = 0;
    virtual std::optional<LeaguesUpgradeStepsRemoteConfig> UpgradeSteps() const = 0;
    virtual std::optional<LeaguesBotsGeneralSettingsRemoteConfig> BotsGeneralSettings() const = 0;
    virtual std::optional<LeaguesBotsSettingsRemoteConfig> BotsSettings() const = 0;
    virtual std::optional<LeaguesBotsDistributionRemoteConfig> BotsDistribution() const = 0;
    virtual std::optional<LeaguesTutorialSettingsRemoteConfig> TutorialSettings() const = 0;
};

} // namespace Features::Leagues
