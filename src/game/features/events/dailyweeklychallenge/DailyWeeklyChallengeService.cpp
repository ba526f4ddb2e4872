/*
 * Decides which challenge week is running and answers questions about its days, levels and timers.
 * Refreshing compares the stored start with the latest restart moment from the settings and, once
 * the old week is over, pays out, stores the new start and announces it. The other queries count
 * from that stored start, and most of them throw until a week has been chosen. `Init` only
 * registers and works out the enabled flag, so the week is first chosen by a later refresh or
 * reinitialization.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeService.h"

#include "engine/device/Preferences.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;

// Finds the latest weekly restart that isn't after the given time. Days count from Sunday as 0. On
// a Wednesday (3), a Friday restart (5) gives 5 - 3 - 7 = -5, last week's Friday, and a Monday
// restart (1) gives 1 - 3 = -2, this week's Monday.
DateTime GetPreviousRestartMoment(DateTime time, DayOfWeek restartDay, TimeSpan restartTime)
{
    const int day = static_cast<int>(time.DayOfWeek());
    const int wanted = static_cast<int>(restartDay);
    const DateTime date = time.Date();
    if (day == wanted) {
        // On the restart day the hour decides, and the exact restart moment already belongs to the
        // new week.
        if (time.TimeOfDay() >= restartTime)
            return date + restartTime;
        return date.AddDays(-7) + restartTime;
    }
    if (wanted > day)
        return date.AddDays(wanted - day - 7) + restartTime;
    return date.AddDays(wanted - day) + restartTime;
}

int GetIsoWeekNumber(DateTime date)
{
    // The Thursday of the same week decides the year, and its place in that year the week.
    const int fromMonday = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
    const DateTime thursday = date.Date().AddDays(3 - fromMonday);
    // For a 1 January that is a Sunday, `fromMonday` is 6 and the Thursday is 29 December, day 363
    // of a common year. 362 / 7 is 51, plus 1 makes week 52 of the old year.
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

void DailyWeeklyChallengeService::Init()
{
    m_Reinitialization.AddParticipant(*this);
    ComputeEnabled();
}

void DailyWeeklyChallengeService::ComputeEnabled()
{
    const auto levels = m_Configs.Levels();
    // Missing or unreadable settings switch the challenge off. The flag is cached, so a changed
    // setting counts only after the next `ComputeEnabled`.
    m_Enabled = levels && !levels->Disabled;
}

int DailyWeeklyChallengeService::SelectedDayIndex() const
{
    if (m_SelectedDay < 0)
        throw ArgumentOutOfRangeException("SelectedDayIndex: Current day is not selected");
    return m_SelectedDay;
}

int DailyWeeklyChallengeService::CurrentWeekIndex() const
{
    // The start, not the index, tells whether a week was chosen, since the stored index is 0 by
    // default.
    if (m_Storage.GetStartDateTimestamp() == 0)
        throw ArgumentOutOfRangeException("CurrentWeekIndex: Current week is not determined");
    return m_Storage.GetWeekIndex();
}

int DailyWeeklyChallengeService::MinLevel() const
{
    const auto levels = m_Configs.Levels();
    return levels ? levels->MinLevel : 0;
}

DailyWeeklyChallengeTutorialAccessType DailyWeeklyChallengeService::TutorialAccessType() const
{
    const auto tutorial = m_Configs.Tutorial();
    return tutorial ? tutorial->TutorialAccessType : DailyWeeklyChallengeTutorialAccessType::Default;
}

DateTime DailyWeeklyChallengeService::Now() const
{
    // Cut to whole seconds, the same precision in which the start is stored.
    return DateTime::FromUnixSeconds(std::floor(m_AppTime.GetCurrentTime()));
}

void DailyWeeklyChallengeService::RefreshChallengeState()
{
    if (!m_Enabled)
        return;
    // Raised at each refresh while enabled, even if the week stays. It has to come before the week
    // changes, while the stored days are still those of the old one.
    CollectUncollectedDaysRewards.SafeInvoke();

    const auto levels = m_Configs.Levels();
    if (!levels)
        return;
    // Day and time are both parsed before anything is stored, so a bad setting throws with the
    // current week untouched.
    const auto day = TryParseEnum<DayOfWeek>(levels->StartingDayOfWeekData.Day);
    if (!day)
        throw FormatException(
            Format("The challenge's restart day \"{0}\" is no day of the week", levels->StartingDayOfWeekData.Day));
    const auto time = TimeSpan::TryParse(levels->StartingDayOfWeekData.Time);
    if (!time)
        throw FormatException(
            Format("The challenge's restart time \"{0}\" is no time of day", levels->StartingDayOfWeekData.Time));

    const DateTime now = Now();
    const DateTime previous = GetPreviousRestartMoment(now, *day, *time);
    const std::int64_t stored = m_Storage.GetStartDateTimestamp();
    if (stored != 0) {
        const DateTime start = DateTime::FromUnixSeconds(static_cast<double>(stored));
        // A running week keeps its start for `MaxDays` days even if the settings move the restart
        // day in the meantime. The second test keeps a week that has run out from being started
        // again at the same restart moment.
        if (now <= start.AddDays(MaxDays) || previous == start)
            return;
    }

    // The old week's rewards, the new start and the days and week rewards emptied for it reach the disk together: a
    // kill between them would leave the new week with the old one's stars and marks of paid rewards.
    Preferences::SaveTogether([&] {
        // Must precede `StartNewWeek`, so that handlers still see the old week's index.
        CollectUncollectedWeekRewards.SafeInvoke();
        // The very first week gets a fixed index; later ones get the ISO week of the restart
        // moment, not of the current time, so opening the game late doesn't change the index.
        const int index = stored == 0 ? FirstChallengeWeekIndex : GetIsoWeekNumber(previous);
        m_Storage.StartNewWeek(index, static_cast<std::int64_t>(previous.ToUnixSeconds()));
        // Raised after the start is stored, so handlers already read the new week.
        NewWeekStarted.SafeInvoke();
    });
}

void DailyWeeklyChallengeService::SetSelectedLevel(int dayIndex)
{
    if (dayIndex < 0 || dayIndex >= MaxDays)
        throw ArgumentOutOfRangeException(Format("dayIndex {0}: Day index is out of range", dayIndex));
    // Set before the event, so a handler that asks for the selected day gets the new one. Choosing
    // the same day again raises the event again.
    m_SelectedDay = dayIndex;
    CurrentDayIndexChanged.SafeInvoke(dayIndex);
}

double DailyWeeklyChallengeService::GetCurrentLevelTimerValue() const
{
    const int level = SelectedDayLevelNumber();
    const auto timers = m_Configs.Timers();
    // Missing settings, a skipped week and a level without a timer all end in the exception below.
    const auto week = timers ? timers->TimersData.GetWeekData(CurrentWeekIndex()) : std::nullopt;
    if (week) {
        const auto found = std::ranges::find(week->Timers, level, &DailyWeeklyChallengeTimerData::Level);
        if (found != week->Timers.end())
            return found->Time;
    }
    throw InvalidOperationException(Format("The challenge has no timer for level {0} this week", level));
}

// Shared guard of the time queries; `operation` only names the caller in the message.
DateTime DailyWeeklyChallengeService::Start(const char* operation) const
{
    const std::int64_t stored = m_Storage.GetStartDateTimestamp();
    if (stored == 0)
        throw InvalidOperationException(Format("Can't call {0} until challenge selects a week", operation));
    return DateTime::FromUnixSeconds(static_cast<double>(stored));
}

int DailyWeeklyChallengeService::GetUnlockedDays() const
{
    if (m_AllDaysAvailable)
        return MaxDays;
    const TimeSpan since = Now() - Start("GetUnlockedDays");
    // The first day is open from the start: after 5 hours this is 0 + 1 = 1, after 25 hours 2. The
    // result isn't capped at `MaxDays`, so it keeps growing if the week isn't refreshed.
    return since.Days() + 1;
}

TimeSpan DailyWeeklyChallengeService::GetRemainingDays() const
{
    // Turns negative once the week's days are over.
    return Start("GetRemainingDays").AddDays(MaxDays) - Now();
}

TimeSpan DailyWeeklyChallengeService::GetRemainingTimeForDay(int dayIndex) const
{
    // Time until the day opens, with days counted from 0. Zero or less means that it is already
    // open, as day 0 is from the start.
    return Start("GetRemainingTimeForDay").AddDays(dayIndex) - Now();
}

std::optional<DailyWeeklyChallengeLevelsData> DailyWeeklyChallengeService::ChallengeLevelsData() const
{
    const auto levels = m_Configs.Levels();
    // Returns none where `CurrentWeekIndex` would throw, so this can be asked before a week is
    // chosen. A skipped week gives none too.
    if (!levels || m_Storage.GetStartDateTimestamp() == 0)
        return std::nullopt;
    return levels->LevelsData.GetWeekData(m_Storage.GetWeekIndex());
}

Task<> DailyWeeklyChallengeService::Reinitialize(ReinitializationProgress)
{
    m_IsFirstTutorialEntry = false;
    // Has to run before the refresh, which returns at once while the flag is false.
    ComputeEnabled();
    RefreshChallengeState();
    return {};
}

} // namespace Features::DailyWeeklyChallenge
