/*
 * Checks how the current week is found and how its days open, from the plain calendar functions up
 * to the running service. The calendar tests need no services; most of the others call Boot and
 * then move the clock. A week's index picks its entry in the settings, and that entry decides
 * whether the week can be played. Unlocked days follow the clock directly, while the week itself
 * moves on at a refresh.
 */
#include "game/features/events/dailyweeklychallenge/tests/DailyWeeklyChallengeTestFixture.h"

namespace Testing {
namespace {

using namespace Features::DailyWeeklyChallenge;
using ::testing::ElementsAre;

TEST(DailyWeeklyChallengeCalendar, RestartMomentsAndIsoWeeks)
{
    const TimeSpan ten = TimeSpan::FromHours(10);
    const struct {
        DateTime Time;
        DateTime Expected;
    } restarts[] = {
        {{2026, 1, 5, 9, 59, 0}, {2025, 12, 29, 10, 0, 0}}, // a Monday before the restart time
        {{2026, 1, 5, 10, 0, 0}, {2026, 1, 5, 10, 0, 0}}, {{2026, 1, 5, 18, 0, 0}, {2026, 1, 5, 10, 0, 0}},
        {{2026, 1, 4, 12, 0, 0}, {2025, 12, 29, 10, 0, 0}}, // a Sunday
        {{2026, 1, 7, 0, 0, 0}, {2026, 1, 5, 10, 0, 0}}, // a Wednesday
    };
    // The restart moment belongs to the new week: Monday at 10:00 gives itself, and one minute
    // earlier gives the Monday before.
    for (const auto& [time, expected] : restarts)
        EXPECT_EQ(GetPreviousRestartMoment(time, DayOfWeek::Monday, ten).ToIso(), expected.ToIso()) << time.ToIso();

    // ISO weeks start on Monday and belong to the year of their Thursday. So 30 December 2024 is
    // already in week 1, and 3 January 2021, a Sunday, is still in week 53.
    EXPECT_EQ(GetIsoWeekNumber({2024, 12, 30}), 1);
    EXPECT_EQ(GetIsoWeekNumber({2021, 1, 3}), 53);
    EXPECT_EQ(GetIsoWeekNumber({2026, 1, 5}), 2);
    EXPECT_EQ(GetIsoWeekNumber({2020, 12, 31}), 53);
}

TEST(DailyWeeklyChallengeCalendar, WeekDataFollowsReferencesSkipsAndEndsCycles)
{
    const auto structure = FromJson<DailyWeeklyChallengeWeeklyStructure<int>>(Json::Parse(R"([
        {"WeekId": -1, "Data": 1}, {"WeekId": 5, "Reference": 7}, {"WeekId": 7, "Data": 2},
        {"WeekId": 8, "Skip": true}, {"WeekId": 10, "Reference": 11}, {"WeekId": 11, "Reference": 10}])"));
    // Week 5 refers to week 7 and gets its 2. Week 6 has no entry and falls back to the -1 entry,
    // 1. Week 8 is skipped, which gives nothing instead of the fallback. Weeks 10 and 11 refer to
    // each other, so the search has to stop and fall back to 1.
    EXPECT_EQ(structure.GetWeekData(5), 2);
    EXPECT_EQ(structure.GetWeekData(6), 1);
    EXPECT_EQ(structure.GetWeekData(8), std::nullopt);
    EXPECT_EQ(structure.GetWeekData(10), 1);
    EXPECT_EQ(DailyWeeklyChallengeWeeklyStructure<int>().GetWeekData(3), std::nullopt);
}

TEST_F(DailyWeeklyChallengeTest, TheFirstWeekStartsAtTheLastRestartAndLaterOnesAreIsoWeeks)
{
    std::vector<std::string> events;
    Boot();
    // Subscribed after Boot, which sets m_Challenge, so the start of the first week is not among
    // the events.
    m_Challenge->CollectUncollectedWeekRewards.Subscribe(this, [&] { events.push_back("collect"); });
    m_Challenge->NewWeekStarted.Subscribe(this, [&] { events.push_back("new"); });
    EXPECT_TRUE(m_Challenge->Enabled());
    EXPECT_TRUE(m_Challenge->IsChallengeActive());
    EXPECT_EQ(m_Challenge->CurrentWeekIndex(), -2);
    // The stored start is midnight of that Monday, not the 10:00 of the first launch. That is why
    // 7 * 24 - 10 = 158 hours remain.
    EXPECT_EQ(Stored<Model>(),
        R"({"m_WeekIndex":-2,"m_StartDateTimestamp":)"
            + std::to_string(static_cast<std::int64_t>(DateTime(2026, 1, 5).ToUnixSeconds())) + "}");
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 1);
    EXPECT_EQ(m_Challenge->GetRemainingDays(), TimeSpan::FromHours(7 * 24 - 10));

    // Exactly at the end the old week still holds, and one second later the next begins. 12
    // January lies in ISO week 3, so the index goes from -2 to 3.
    m_Clock.Utc = DateTime(2026, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    m_Challenge->RefreshChallengeState();
    EXPECT_EQ(m_Challenge->CurrentWeekIndex(), -2) << "a week lasts to its end";
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 8) << "unlocked days are not capped";
    m_Clock.Utc = m_Clock.Utc.AddSeconds(1);
    m_Challenge->RefreshChallengeState();
    EXPECT_EQ(m_Challenge->CurrentWeekIndex(), 3);
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 1);

    // 1 February 2026 is the Sunday of ISO week 5. Week 4 passed without a refresh and raises no
    // events, so there are two pairs in all, each with the collecting before the new week.
    m_Clock.Utc = DateTime(2026, 2, 1, 12, 0, 0, DateTimeKind::Utc);
    m_Challenge->RefreshChallengeState();
    EXPECT_EQ(m_Challenge->CurrentWeekIndex(), 5) << "skipped weeks are not played";
    // Day 6 opened at midnight, twelve hours ago. The time left until a day opens goes below zero
    // once it is open.
    EXPECT_EQ(m_Challenge->GetRemainingTimeForDay(6), TimeSpan::FromHours(-12));
    EXPECT_THAT(events, ElementsAre("collect", "new", "collect", "new"));
}

TEST_F(DailyWeeklyChallengeTest, DaysOpenOneADayAndOnlySevenCanBeSelected)
{
    Boot();
    // Days open at midnight, not 24 hours after the first launch at 10:00.
    m_Clock.Utc = DateTime(2026, 1, 5, 23, 59, 59, DateTimeKind::Utc);
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 1);
    m_Clock.Utc = m_Clock.Utc.AddSeconds(1);
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 2);
    m_ChallengeDebug->SetAllDaysAvailable(true);
    EXPECT_EQ(m_Challenge->GetUnlockedDays(), 7);

    EXPECT_FALSE(m_Challenge->HasSelectedDay());
    // Reading the selected day before one is chosen throws, so callers ask HasSelectedDay first.
    // The two refused selections come before the subscription below.
    EXPECT_THROW(m_Challenge->SelectedDayIndex(), ArgumentOutOfRangeException);
    EXPECT_THROW(m_Challenge->SetSelectedLevel(7), ArgumentOutOfRangeException);
    EXPECT_THROW(m_Challenge->SetSelectedLevel(-1), ArgumentOutOfRangeException);
    std::vector<int> selected;
    m_Challenge->CurrentDayIndexChanged.Subscribe(this, [&](int day) { selected.push_back(day); });
    m_Challenge->SetSelectedLevel(6);
    EXPECT_THAT(selected, ElementsAre(6));
    // Level numbers are one higher than day indexes, so day 6 plays level 7.
    EXPECT_EQ(m_Challenge->SelectedDayLevelNumber(), 7);
    EXPECT_EQ(m_Challenge->GetCurrentLevelTimerValue(), 480);
}

TEST_F(DailyWeeklyChallengeTest, SettingsThatAreMissingOrDamagedSwitchTheChallengeOff)
{
    // Has to be set before the loop, in which the damaged text is read.
    m_Log.ExpectError("Can't read \"DWCLevels\"");
    for (const char* levels : {"", "null", "[1", R"({"Disabled": true})"}) {
        m_Config.Set("DWCLevels", levels);
        // Each pass builds its own storage and service instead of calling Boot, so nothing is left
        // from the settings before. Init and the refresh must both get through without settings.
        DailyWeeklyChallengeServiceStorage storage;
        DailyWeeklyChallengeRemoteConfigs configs(m_Config);
        DailyWeeklyChallengeService service(storage, m_AppTime, configs,
            m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>());
        service.Init();
        service.RefreshChallengeState();
        EXPECT_FALSE(service.Enabled()) << levels;
        EXPECT_FALSE(service.IsChallengeActive()) << levels;
    }
}

TEST_F(DailyWeeklyChallengeTest, AWeekThatSkipsHasNoLevels)
{
    // The first week has index -2, so this entry is the one it finds. The challenge as a whole
    // stays enabled; only the week is not active.
    m_Config.Patch("DWCLevels", R"({"LevelsData": [{"WeekId": -2, "Skip": true}]})");
    Boot();
    EXPECT_TRUE(m_Challenge->Enabled());
    EXPECT_FALSE(m_Challenge->IsChallengeActive());
}

} // namespace
} // namespace Testing
