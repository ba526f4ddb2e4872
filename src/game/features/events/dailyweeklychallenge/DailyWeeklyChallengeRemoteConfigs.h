/*
 * Turns the challenge's remote settings into typed structures. A caller asks the config reader for
 * one key and gets a whole structure or none; parts that vary by week sit in a weekly list and are
 * then picked with `GetWeekData` and the week index. Both steps can come back empty, so callers
 * have to check twice: once for the key and once for the week. The structures hold only data, and
 * their defaults apply to fields that nothing fills.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeConstants.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTypes.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::DailyWeeklyChallenge {

/// Settings that differ from week to week. An entry may stand for its week, point at another week's, or say that the
/// week has none; weeks without an entry take the default one, whose `WeekId` is -1.
template <class T>
struct DailyWeeklyChallengeWeeklyStructure {
    // ISO week numbers start at 1, so this id can't be mistaken for one of them.
    static constexpr int DefaultId = -1;
    static constexpr int MaxRecursionDepth = 10;

    struct Entity {
        int WeekId = 0;
        // When set, the entry's own `Data` is ignored and the search goes on with this week id.
        std::optional<int> Reference;
        // Wins over both `Reference` and `Data`.
        bool Skip = false;
        T Data{};

        RECORD(WeekId, Reference, Skip, Data)
    };

    // If two entries share a week id, the first one counts, because the search stops there.
    std::vector<Entity> Entities;

    /// A chain of references ends at the default after a few steps, so that a cycle can't hang the game.
    std::optional<T> GetWeekData(int weekId) const
    {
        // Each turn looks up one week id. Say week 3 refers to week 5 and week 5 has data: step 0
        // finds 3 and changes the id to 5, then step 1 finds 5 and returns its data.
        for (int step = 0;; ++step) {
            // Steps 0 to 10 may each do a lookup, so a cycle such as 3 to 5 to 3 is cut off after
            // eleven lookups and gets the default.
            if (step > MaxRecursionDepth)
                return Default();
            const auto found = std::ranges::find(Entities, weekId, &Entity::WeekId);
            if (found == Entities.end())
                return Default();
            // Tested before the reference, and at each link of the chain: a week that points at a
            // skipped one has no settings either, rather than the default ones.
            if (found->Skip)
                return std::nullopt;
            if (!found->Reference)
                return found->Data;
            // The id may also be -1, which then finds the default entry through the ordinary
            // lookup.
            weekId = *found->Reference;
        }
    }

    // Both directions handle the bare list of entries, so the JSON has no object with an
    // `Entities` field around it.
    Json ToJson() const { return Engine::ToJson(Entities); }
    void FromJson(const Json& json) { Engine::Populate(json, Entities); }

private:
    std::optional<T> Default() const
    {
        // Takes the default entry's data directly and follows no reference, so the search surely
        // ends here. Without a default entry the week has no settings.
        const auto found = std::ranges::find(Entities, DefaultId, &Entity::WeekId);
        return found == Entities.end() ? std::nullopt : std::optional<T>(found->Data);
    }
};

struct DailyWeeklyChallengeAutoOpenData
    : Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig {
    int FromLevel = 0;
    DailyWeeklyChallengeLevelAccessType AccessType = DailyWeeklyChallengeLevelAccessType::Play;
    /// Automatic openings a day.
    int DailyViewLimit = 0;

    // The base is listed first so that the inherited automatic display settings belong to the same
    // record.
    RECORD(Base<LiveOpsAutomaticDisplayRemoteConfig>(this), FromLevel, AccessType, DailyViewLimit)
};

// Kept as text and parsed at each refresh of the challenge, where a day or time that can't be read
// raises a `FormatException`. "Monday" with "08:00" starts a new week on Mondays at 08:00 UTC.
struct DailyWeeklyChallengeStartingDayOfWeekData {
    /// "Sunday" to "Saturday".
    std::string Day;
    /// UTC, "hh:mm" or "hh:mm:ss".
    std::string Time;

    RECORD(Day, Time)
};

// A week's entry replaces the default as a whole: the two version maps aren't merged with those of
// the default entry.
struct DailyWeeklyChallengeLevelsData {
    /// By platform key.
    std::map<std::string, std::string> LevelsVersionPlatforms;
    std::map<std::string, std::string> MapsConfigVersionPlatforms;

    RECORD(LevelsVersionPlatforms, MapsConfigVersionPlatforms)
};

// The level limit, the switch and the restart moment hold for all weeks; only `LevelsData` is
// chosen by week. The service treats a missing structure like `Disabled`.
struct DailyWeeklyChallengeLevelsRemoteConfig {
    int MinLevel = 0;
    bool Disabled = false;
    std::optional<DailyWeeklyChallengeAutoOpenData> AutoOpenSettings;
    DailyWeeklyChallengeStartingDayOfWeekData StartingDayOfWeekData;
    DailyWeeklyChallengeWeeklyStructure<DailyWeeklyChallengeLevelsData> LevelsData;

    RECORD(MinLevel, Disabled, AutoOpenSettings, StartingDayOfWeekData, LevelsData)
};

struct DailyWeeklyChallengeTimerData {
    /// 1 to 7.
    int Level = 0;
    /// Seconds.
    double Time = 0;

    RECORD(Level, Time)
};

// Searched by `Level`, not by position, so the order is free and the first entry of a level wins.
// A level without an entry makes the service's timer query throw.
struct DailyWeeklyChallengeTimersData {
    std::vector<DailyWeeklyChallengeTimerData> Timers;

    RECORD(Timers)
};

struct DailyWeeklyChallengeTimersRemoteConfig {
    DailyWeeklyChallengeWeeklyStructure<DailyWeeklyChallengeTimersData> TimersData;

    RECORD(TimersData)
};

struct DailyWeeklyChallengeRewardsList {
    // Here `RewardsList` is the type of one reward bundle. In the structures below the same name
    // is a field, a list of these wrappers.
    RewardsList Rewards;

    RECORD(Rewards)
};

struct DailyWeeklyChallengeRewardsData {
    int Level = 0;
    /// One a star, the first star's first.
    std::vector<DailyWeeklyChallengeRewardsList> RewardsList;

    RECORD(Level, RewardsList)
};

struct DailyWeeklyChallengeRewardsRemoteConfig {
    // The week's data is itself a list, so a week with an empty list differs from a week without
    // settings: the first gives an optional holding an empty vector, the second an empty optional.
    DailyWeeklyChallengeWeeklyStructure<std::vector<DailyWeeklyChallengeRewardsData>> RewardsData;

    RECORD(RewardsData)
};

struct DailyWeeklyChallengeWeeklyRewardsData {
    /// By week reward type.
    std::vector<DailyWeeklyChallengeRewardsList> RewardsList;

    RECORD(RewardsList)
};

struct DailyWeeklyChallengeWeeklyRewardsRemoteConfig {
    DailyWeeklyChallengeWeeklyStructure<DailyWeeklyChallengeWeeklyRewardsData> WeeklyRewardsData;

    RECORD(WeeklyRewardsData)
};

struct DailyWeeklyChallengeDoubleMagnetData {
    /// From 1.
    int Attempt = 0;
    int Cost = 0;

    RECORD(Attempt, Cost)
};

// Adds the seconds to the attempt and cost it inherits, so both kinds of continue offer share
// those two fields.
struct DailyWeeklyChallengeAdditionalTimeData : DailyWeeklyChallengeDoubleMagnetData {
    /// Seconds added.
    std::int64_t Time = 0;

    RECORD(Base<DailyWeeklyChallengeDoubleMagnetData>(this), Time)
};

struct DailyWeeklyChallengeContinueData {
    std::vector<DailyWeeklyChallengeAdditionalTimeData> AdditionalTimesData;
    std::vector<DailyWeeklyChallengeDoubleMagnetData> DoubleMagnetsData;

    RECORD(AdditionalTimesData, DoubleMagnetsData)
};

struct DailyWeeklyChallengeContinueRemoteConfig {
    // Shared by all weeks, while the offers below are chosen by week.
    int FieldCompletionWarningPercent = 0;
    DailyWeeklyChallengeWeeklyStructure<DailyWeeklyChallengeContinueData> ContinueData;

    RECORD(FieldCompletionWarningPercent, ContinueData)
};

struct DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig {
    bool Enable = false;
    std::vector<int> Icons;

    RECORD(Enable, Icons)
};

struct DailyWeeklyChallengeGraphicsOverrideRemoteConfig {
    bool Enable = false;
    std::string DailyWeeklyChallengeFolder;

    RECORD(Enable, DailyWeeklyChallengeFolder)
};

struct DailyWeeklyChallengeTutorialRemoteConfig {
    DailyWeeklyChallengeTutorialAccessType TutorialAccessType = DailyWeeklyChallengeTutorialAccessType::Default;

    RECORD(TutorialAccessType)
};

/// Reads each of the challenge's keys anew at every call; a missing or damaged value is none.
class IDailyWeeklyChallengeRemoteConfigs {
public:
    virtual ~IDailyWeeklyChallengeRemoteConfigs() = default;

    // Returned by value. Code that needs several fields to agree should keep one result, as a
    // second call may already see other settings.
    virtual std::optional<DailyWeeklyChallengeLevelsRemoteConfig> Levels() const = 0;
    virtual std::optional<DailyWeeklyChallengeTimersRemoteConfig> Timers() const = 0;
    virtual std::optional<DailyWeeklyChallengeRewardsRemoteConfig> Rewards() const = 0;
    virtual std::optional<DailyWeeklyChallengeWeeklyRewardsRemoteConfig> WeeklyRewards() const = 0;
    virtual std::optional<DailyWeeklyChallengeContinueRemoteConfig> Continue() const = 0;
    virtual std::optional<DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig> IconsOverride() const = 0;
    virtual std::optional<DailyWeeklyChallengeGraphicsOverrideRemoteConfig> GraphicsOverride() const = 0;
    virtual std::optional<DailyWeeklyChallengeTutorialRemoteConfig> Tutorial() const = 0;
};

class DailyWeeklyChallengeRemoteConfigs final : public IDailyWeeklyChallengeRemoteConfigs {
public:
    // The config service is only referenced and must outlive this object.
    explicit DailyWeeklyChallengeRemoteConfigs(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    std::optional<DailyWeeklyChallengeLevelsRemoteConfig> Levels() const override
    {
        return Read<DailyWeeklyChallengeLevelsRemoteConfig>(DailyWeeklyChallengeConstants::RemoteConfigs::Levels);
    }
    std::optional<DailyWeeklyChallengeTimersRemoteConfig> Timers() const override
    {
        return Read<DailyWeeklyChallengeTimersRemoteConfig>(DailyWeeklyChallengeConstants::RemoteConfigs::Timers);
    }
    std::optional<DailyWeeklyChallengeRewardsRemoteConfig> Rewards() const override
    {
        return Read<DailyWeeklyChallengeRewardsRemoteConfig>(DailyWeeklyChallengeConstants::RemoteConfigs::Rewards);
    }
    std::optional<DailyWeeklyChallengeWeeklyRewardsRemoteConfig> WeeklyRewards() const override
    {
        return Read<DailyWeeklyChallengeWeeklyRewardsRemoteConfig>(
            DailyWeeklyChallengeConstants::RemoteConfigs::WeeklyRewards);
    }
    std::optional<DailyWeeklyChallengeContinueRemoteConfig> Continue() const override
    {
        return Read<DailyWeeklyChallengeContinueRemoteConfig>(DailyWeeklyChallengeConstants::RemoteConfigs::Continue);
    }
    std::optional<DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig> IconsOverride() const override
    {
        return Read<DailyWeeklyChallengeGraphicsFactoryIconsOverrideRemoteConfig>(
            DailyWeeklyChallengeConstants::RemoteConfigs::IconsOverride);
    }
    std::optional<DailyWeeklyChallengeGraphicsOverrideRemoteConfig> GraphicsOverride() const override
    {
        return Read<DailyWeeklyChallengeGraphicsOverrideRemoteConfig>(
            DailyWeeklyChallengeConstants::RemoteConfigs::GraphicsOverride);
    }
    std::optional<DailyWeeklyChallengeTutorialRemoteConfig> Tutorial() const override
    {
        return Read<DailyWeeklyChallengeTutorialRemoteConfig>(DailyWeeklyChallengeConstants::RemoteConfigs::Tutorial);
    }

private:
    // The one path behind all the getters, which differ only in type and key. Only JSON errors
    // become none; other exceptions go on to the caller.
    template <class T>
    std::optional<T> Read(const char* key) const
    {
        try {
            return m_Config.GetDataAndConvert<T>(key);
        } catch (const JsonException& error) {
            // Nothing is remembered between calls, so a damaged value is logged again at each
            // read.
            LoggerCreator::ForChannel("ConfigService").Error("Can't read \"{0}\": {1}", key, error);
            return std::nullopt;
        }
    }

    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::DailyWeeklyChallenge
