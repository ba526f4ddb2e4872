#pragma once

#include "engine/core/Core.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeRemoteConfigs.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTypes.h"

namespace Features::DailyWeeklyChallenge {

/// The challenge's week: whether it is on, which week runs since when, how many of its days are open and which one
/// the player chose. Days are 0 to 6 and play as levels 1 to 7.
class IDailyWeeklyChallengeService {
public:
    virtual ~IDailyWeeklyChallengeService() = default;

    Event<int> CurrentDayIndexChanged;
    /// At the start of every refresh: star rewards earned and not yet paid are paid.
    Event<> CollectUncollectedDaysRewards;
    /// When a week is over, before the next one is stored.
    Event<> CollectUncollectedWeekRewards;
    /// After a new week was stored.
    Event<> NewWeekStarted;

    virtual bool Enabled() const = 0;
    virtual bool HasSelectedDay() const = 0;
    /// Throws while no day is selected.
    virtual int SelectedDayIndex() const = 0;
    /// Throws while no week is stored.
    virtual int CurrentWeekIndex() const = 0;
    virtual int SelectedDayLevelNumber() const = 0;
    virtual int MinLevel() const = 0;
    /// The current week has levels.
    virtual bool IsChallengeActive() const = 0;
    virtual DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const = 0;
    /// Tutorials have been looked for since the game started.
    virtual bool IsFirstTutorialEntry() const = 0;
    virtual void SetIsFirstTutorialEntry(bool isFirstTutorialEntry) = 0;

    virtual void Init() = 0;
    /// Starts a new week when the stored one is over.
    virtual void RefreshChallengeState() = 0;
    virtual void SetSelectedLevel(int dayIndex) = 0;
    /// Seconds.
    virtual double GetCurrentLevelTimerValue() const = 0;
    /// Not capped at 7: a week that is over and not refreshed yet has more.
    virtual int GetUnlockedDays() const = 0;
    virtual TimeSpan GetRemainingDays() const = 0;
    /// Until the day opens; negative once it is open.
    virtual TimeSpan GetRemainingTimeForDay(int dayIndex) const = 0;
    virtual std::optional<DailyWeeklyChallengeLevelsData> ChallengeLevelsData() const = 0;
    static int ConvertDayIndexToLevelNumber(int dayIndex) { return dayIndex + 1; }
};

class IDailyWeeklyChallengeDebugger {
public:
    virtual ~IDailyWeeklyChallengeDebugger() = default;

    virtual int GetWeekIndex() const = 0;
    virtual void ChangeWeekIndex(int weekIndex) = 0;
    virtual void SetAllDaysAvailable(bool state) = 0;
};

/// A challenge that is switched off.
class EmptyDailyWeeklyChallengeService : public IDailyWeeklyChallengeService {
public:
    bool Enabled() const override { return false; }
    bool HasSelectedDay() const override { return false; }
    int SelectedDayIndex() const override { throw ArgumentOutOfRangeException("Current day is not selected"); }
    int CurrentWeekIndex() const override { throw ArgumentOutOfRangeException("Current week is not determined"); }
    int SelectedDayLevelNumber() const override { return SelectedDayIndex() + 1; }
    int MinLevel() const override { return 0; }
    bool IsChallengeActive() const override { return false; }
    DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const override { return {}; }
    bool IsFirstTutorialEntry() const override { return false; }
    void SetIsFirstTutorialEntry(bool) override {}
    void Init() override {}
    void RefreshChallengeState() override {}
    void SetSelectedLevel(int) override {}
    double GetCurrentLevelTimerValue() const override { return 0; }
    int GetUnlockedDays() const override { return 0; }
    TimeSpan GetRemainingDays() const override { return {}; }
    TimeSpan GetRemainingTimeForDay(int) const override { return {}; }
    std::optional<DailyWeeklyChallengeLevelsData> ChallengeLevelsData() const override { return std::nullopt; }
};

} // namespace Features::DailyWeeklyChallenge
