#pragma once

#include "engine/core/Core.h"

/// Calendar arithmetic of the league in UTC seconds since 1970.
namespace Features::Leagues::LeaguesTime {

inline constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

/// Whole days since 1970, rounded down.
inline std::int64_t DayNumber(std::int64_t timestamp)
{
    return timestamp >= 0 ? timestamp / SecondsPerDay : -((-timestamp + SecondsPerDay - 1) / SecondsPerDay);
}
inline std::int64_t Midnight(std::int64_t timestamp)
{
    return DayNumber(timestamp) * SecondsPerDay;
}
inline std::int64_t SecondsOfDay(std::int64_t timestamp)
{
    return timestamp - Midnight(timestamp);
}
/// Sunday 0 to Saturday 6.
inline int Weekday(std::int64_t timestamp)
{
    return static_cast<int>(((DayNumber(timestamp) + 4) % 7 + 7) % 7);
}
/// "Sunday" to "Saturday".
std::string WeekdayName(int weekday);
/// Of an English weekday name; none for anything else.
std::optional<int> ParseWeekday(std::string_view name);
/// Of "hours:minutes:seconds" within one day; none for anything else.
std::optional<std::int64_t> ParseTimeOfDay(std::string_view text);

} // namespace Features::Leagues::LeaguesTime
