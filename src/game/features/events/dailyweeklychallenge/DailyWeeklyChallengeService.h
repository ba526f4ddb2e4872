/*
 * Declares the service that other parts of the challenge ask about its days, weeks, levels and
 * timers, along with two date helpers. One object serves three interfaces: the game's view, a
 * debugging view and a participant in reinitialization. The week index lives in the storage, while
 * the enabled flag, the tutorial flag, the selected day and the all-days switch live in the object
 * and start from their defaults with a new instance.
 */
#pragma once

#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeModels.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::DailyWeeklyChallenge {

/// The latest moment not after `time` that falls on the restart day at the restart time of day.
DateTime GetPreviousRestartMoment(DateTime time, DayOfWeek restartDay, TimeSpan restartTime);
/// ISO-8601: weeks start on Monday, and the first one holds the year's first Thursday.
int GetIsoWeekNumber(DateTime date);

class DailyWeeklyChallengeService final : public IDailyWeeklyChallengeService,
                                          public IDailyWeeklyChallengeDebugger,
                                          public Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    // Only binds references, so the objects passed in must outlive the service. Nothing is
    // computed here, and `Enabled` answers false on a fresh object.
    DailyWeeklyChallengeService(DailyWeeklyChallengeServiceStorage& storage,
        Kestrel::Platform::AppTime::IAppTimeService& appTime, IDailyWeeklyChallengeRemoteConfigs& configs,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Storage(storage), m_AppTime(appTime), m_Configs(configs), m_Reinitialization(reinitialization)
    {
    }

    bool Enabled() const override { return m_Enabled; }
    // Day 0 is a valid choice, so the test is for negative values, not for zero.
    bool HasSelectedDay() const override { return m_SelectedDay >= 0; }
    int SelectedDayIndex() const override;
    int CurrentWeekIndex() const override;
    // Day indexes count from 0 and level numbers from 1, so day index 2 gives level 3.
    int SelectedDayLevelNumber() const override { return SelectedDayIndex() + 1; }
    int MinLevel() const override;
    // Builds the levels data anew on each call and keeps no result, so two calls can answer
    // differently as time passes.
    bool IsChallengeActive() const override { return ChallengeLevelsData().has_value(); }
    DailyWeeklyChallengeTutorialAccessType TutorialAccessType() const override;
    bool IsFirstTutorialEntry() const override { return m_IsFirstTutorialEntry; }
    void SetIsFirstTutorialEntry(bool value) override { m_IsFirstTutorialEntry = value; }

    void Init() override;
    void RefreshChallengeState() override;
    void SetSelectedLevel(int dayIndex) override;
    double GetCurrentLevelTimerValue() const override;
    int GetUnlockedDays() const override;
    TimeSpan GetRemainingDays() const override;
    TimeSpan GetRemainingTimeForDay(int dayIndex) const override;
    std::optional<DailyWeeklyChallengeLevelsData> ChallengeLevelsData() const override;

    // Read from the storage each time; no copy is kept here that could fall behind
    // `ChangeWeekIndex`.
    int GetWeekIndex() const override { return m_Storage.GetWeekIndex(); }
    void ChangeWeekIndex(int weekIndex) override { m_Storage.ModifyWeekIndex(weekIndex); }
    void SetAllDaysAvailable(bool state) override { m_AllDaysAvailable = state; }

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void ComputeEnabled();
    DateTime Now() const;
    DateTime Start(const char* operation) const;

    DailyWeeklyChallengeServiceStorage& m_Storage;
    Kestrel::Platform::AppTime::IAppTimeService& m_AppTime;
    IDailyWeeklyChallengeRemoteConfigs& m_Configs;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    bool m_Enabled = false;
    bool m_IsFirstTutorialEntry = false;
    // -1 stands for no selected day.
    int m_SelectedDay = -1;
    bool m_AllDaysAvailable = false;
};

} // namespace Features::DailyWeeklyChallenge
