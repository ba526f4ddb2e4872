/*
 * Works out when a league period starts and ends, and counts down to its end. The weekly restart
 * in the remote settings gives the first league's start and its day in the weekly cycle; that
 * stored day and the stored league index then pick the length of a period. TryStartNewLeague moves
 * the index and the start past the periods that are over, and StartLeagueTimer counts down to the
 * finish of the period it is given.
 */
#include "game/features/events/leagues/LeaguesTimeService.h"

#include "engine/core/Resources.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/events/leagues/LeaguesTime.h"

namespace Features::Leagues {

using namespace LeaguesTime;

Task<> LeaguesTimeService::Init()
{
    if (!m_Asset) {
        m_Asset = Resources::Load<LeaguesDurationAsset>(LeaguesConstants::ConfigsAssetPath::Duration);
        if (!m_Asset) {
            m_Logger.Error("Can't find LeaguesDurationAsset at path = {0}; every league lasts a week",
                LeaguesConstants::ConfigsAssetPath::Duration);
            // An empty asset in place of the missing one keeps a later Init from loading and
            // logging again.
            m_Asset.emplace();
        }
    }
    return {};
}

std::optional<std::int64_t> LeaguesTimeService::PreviousWeeklyRestart(std::int64_t timestamp) const
{
    const auto settings = m_Configs.GeneralSettings();
    if (!settings || !settings->StartDate)
        return std::nullopt;
    const auto day = ParseWeekday(settings->StartDate->Day);
    const auto time = ParseTimeOfDay(settings->StartDate->Time);
    if (!day || !time)
        return std::nullopt;
    const std::int64_t midnight = Midnight(timestamp);
    const int weekday = Weekday(timestamp);
    if (weekday == *day) {
        const std::int64_t ofDay = SecondsOfDay(timestamp);
        // On the restart's own weekday, a time before the restart still belongs to the week that
        // began seven days earlier.
        return ofDay >= *time ? midnight + *time : midnight - 7 * SecondsPerDay + *time;
    }
    // Days back to the restart's weekday, -1 to -6: from Wednesday (3), Monday (1) gives -2, and
    // Saturday (6) gives 6 - 3 - 7 = -4.
    const int shift = *day < weekday ? *day - weekday : *day - weekday - 7;
    return midnight + shift * SecondsPerDay + *time;
}

std::optional<std::int64_t> LeaguesTimeService::StartFirstLeague()
{
    const std::int64_t now = Now();
    const auto restart = PreviousWeeklyRestart(now);
    if (!restart)
        return std::nullopt;
    const std::int64_t difference = SecondsOfDay(now) - SecondsOfDay(*restart);
    // The latest daily repeat of the restart's time of day: with a restart at 10:00, Monday 09:00
    // gives Sunday 10:00.
    const std::int64_t start = difference > 0 ? Midnight(now) + SecondsOfDay(*restart)
        : difference == 0                     ? now
                                              : Midnight(now) - SecondsPerDay + SecondsOfDay(*restart);
    // Day 1 to 7 of the weekly cycle: with a restart on Monday 10:00, Monday 09:00 is 6 days and
    // 23 hours after it, which rounds down to 6 and gives day 7. CurrentDurationDays looks the
    // length up by this day, so it must be stored before a finish is asked for.
    m_Storage.SetStartDay(static_cast<int>((now - *restart) / SecondsPerDay) + 1);
    m_Storage.SetLeagueIndex(0);
    return start;
}

int LeaguesTimeService::CurrentDurationDays() const
{
    const int index = m_Storage.LeagueIndex();
    if (index >= LeaguesConstants::MaxNumberOfNewbieLeagues)
        return LeaguesConstants::MaxDays;
    const int days = m_Asset ? m_Asset->GetLeagueDuration(m_Storage.StartDay(), index) : -1;
    // A period of no days would never end, so it counts as a missing entry.
    return days <= 0 ? LeaguesConstants::MaxDays : days;
}

std::int64_t LeaguesTimeService::GetLeagueFinishTimestamp(std::int64_t currentLeagueStartTimestamp) const
{
    return Amounts::Add(currentLeagueStartTimestamp, CurrentDurationDays() * SecondsPerDay);
}

bool LeaguesTimeService::TryStartNewLeague(
    std::int64_t currentLeagueStartTimestamp, std::int64_t& newLeagueStartTimestamp)
{
    newLeagueStartTimestamp = currentLeagueStartTimestamp;
    bool passed = false;
    // One call passes at most 1000 periods, which bounds the loop however far the clock has moved.
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t end = GetLeagueFinishTimestamp(newLeagueStartTimestamp);
        if (Now() < end)
            break;
        // The index moves before the next round asks for a finish, so each passed period counts
        // with its own length. At the top of int it stays where it is instead of overflowing.
        m_Storage.SetLeagueIndex(m_Storage.LeagueIndex() < std::numeric_limits<int>::max() ? m_Storage.LeagueIndex() + 1
                                                                                           : m_Storage.LeagueIndex());
        newLeagueStartTimestamp = end;
        passed = true;
    }
    return passed;
}

void LeaguesTimeService::StartLeagueTimer(std::int64_t currentLeagueStartTimestamp)
{
    // The new number ends a countdown that is still waiting, so two don't tick side by side.
    const std::int64_t id = ++m_TimerId;
    m_FinishLeagueTimestamp = GetLeagueFinishTimestamp(currentLeagueStartTimestamp);
    CountDown(id);
}

Task<> LeaguesTimeService::CountDown(std::int64_t timerId)
{
    while (timerId == m_TimerId) {
        co_await Wait::Seconds(TickTimeSeconds);
        // Stop or another StartLeagueTimer may have come during the wait; this countdown must then
        // stay silent.
        if (timerId != m_TimerId)
            co_return;
        const std::int64_t left = m_FinishLeagueTimestamp - Now();
        if (left < 1) {
            OnLeagueTimerTick.SafeInvoke(0);
            OnLeagueTimerFinished.SafeInvoke();
            co_return;
        }
        OnLeagueTimerTick.SafeInvoke(left);
    }
}

std::int64_t LeaguesTimeService::GetSecondsToLeagueFinish() const
{
    return m_FinishLeagueTimestamp == 0 ? 0 : m_FinishLeagueTimestamp - Now();
}

} // namespace Features::Leagues
