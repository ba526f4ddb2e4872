#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks)
    {
        TimeSpan span;
        span.m_Ticks = ticks;
        return span;
    }
    // These throw for a value that is not finite or beyond ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f.
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator-() const { return FromTicks(-m_Ticks); }
    TimeSpan operator+(TimeSpan other) const { return FromTicks(m_Ticks + other.m_Ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(m_Ticks - other.m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of the years 1 to 9999; leaving that range throws. The default is the first moment of
/// year 1. Comparison and subtraction ignore the kind.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    static DateTime UnixEpoch() { return FromUnixSeconds(0); }
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    /// Reads ISO 8601 ("2026-01-05", "2026-01-05T10:00:00.5Z", with an offset or a blank for the T) and
    /// "MM/dd/yyyy HH:mm:ss". A text with an offset gives local time.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Seconds since 1970, with no time-zone conversion.
    double ToUnixSeconds() const { return (*this - UnixEpoch()).TotalSeconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(m_Ticks, kind); }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "MM/dd/yyyy HH:mm:ss", "o" (round trip), "s" (sortable), "R" (HTTP) or a pattern of y, M, d, H, h, m, s, f and
    /// K.
    std::string ToString(std::string_view pattern = {}) const;
    /// The form stored in JSON: ISO 8601 without trailing zeros in the fraction.
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace Engine
