/*
 * Converts dates and time spans between ticks, calendar fields and text. A date is a count of
 * ticks from the start of year 1, and a tick is the seventh decimal of a second. Reading goes
 * through a Scanner, which notes failure and is asked about it once at the end; writing goes
 * through Expand, which fills a pattern letter by letter, except in ToIso, which fills a buffer
 * directly. Offsets from UTC come from the clock, not from the date concerned.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

// Days from 1 January of year 1 to 1 January 1970, where the chrono calendar starts counting.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// Days in the years 1 to 9999, leap days included.
constexpr std::int64_t DaysInRange = 3'652'059;
// The last tick of 31 December 9999.
constexpr std::int64_t MaxTicks = DaysInRange * TimeSpan::TicksPerDay - 1;
constexpr int FractionDigits = 7;

// Ticks must not be negative, as the division would then round towards the wrong day. Tick 0 gives
// day -719,162 for chrono, which is 1 January of year 1.
std::chrono::year_month_day CalendarDay(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::string Padded(std::int64_t number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    // The inner minimum keeps the unsigned subtraction from wrapping. A longer number is written
    // whole: 7 in width 2 gives "07", 123 gives "123".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string Fraction(std::int64_t ticks, std::size_t digits)
{
    // Padded to all seven digits before the cut, so leading zeros count: 500,000 ticks are
    // "0500000", and two digits of it are "05". The rest is cut off, not rounded.
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

/// Replaces each run of one letter by `field(letter, length)`, if that gives a text. Quotes and backslashes escape.
template <class Field>
std::string Expand(std::string_view pattern, Field field)
{
    std::string text;
    while (!pattern.empty()) {
        const char c = pattern[0];
        // A run that reaches the end of the pattern finds no other character, hence the minimum.
        auto length = std::min(pattern.find_first_not_of(c), pattern.size());
        if (c == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else if (c == '\'') {
            // With no closing quote the length passes the end by one, so that the text below still
            // takes everything after the opening quote.
            length = std::min(pattern.find(c, 1), pattern.size()) + 1;
            text += pattern.substr(1, length - 2);
        } else if (c != '%') {
            // A percent sign writes nothing and only sets a letter apart: for a date "s" names a
            // whole format, while "%s" gives just the seconds. Runs that `field` doesn't know,
            // such as ":" or "-", are copied.
            text += field(c, length).value_or(std::string(length, c));
        }
        // A backslash at the very end claims two characters where one is left.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

/// Reads a text from left to right and remembers whether everything expected was there.
class Scanner {
public:
    // Keeps only a view, so the text must outlive the scanner. That is why the callers hold the
    // trimmed text in a variable.
    explicit Scanner(std::string_view text) : m_Text(text) {}

    // Text left over counts as failure too.
    bool Succeeded() const { return !m_Failed && m_Text.empty(); }
    bool Peek(char c) const { return m_Text.starts_with(c); }
    bool Skip(char c)
    {
        const bool found = Peek(c);
        m_Text.remove_prefix(found ? 1 : 0);
        return found;
    }
    int Number(int highest)
    {
        const auto number = Strings::TryParseInt(Digits());
        // A failure sticks, and every later number reads as 0, so callers can read on without
        // checking each step. Only the upper bound is tested, since Digits never takes a sign.
        m_Failed = m_Failed || !number || *number > highest;
        return m_Failed ? 0 : *number;
    }
    int NumberAfter(char separator, int highest)
    {
        m_Failed = !Skip(separator) || m_Failed;
        return Number(highest);
    }

    /// ":mm[:ss[.fffffff]]", after the hours.
    TimeSpan RestOfTime(int hours)
    {
        // Tested here because TimeSpan::TryParse reads its first number before it knows whether
        // that means days or hours: "30" is thirty days, but "30:00" fails.
        m_Failed = m_Failed || hours > 23;
        std::int64_t ticks = hours * TimeSpan::TicksPerHour + NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
        if (Skip(':'))
            ticks += Number(59) * TimeSpan::TicksPerSecond;
        if (Skip('.')) {
            std::string fraction(Digits());
            // Pads or cuts to seven digits, which makes the number a count of ticks: "5" becomes
            // 5,000,000, half a second. Further digits are dropped.
            fraction.resize(FractionDigits, '0');
            ticks += *Strings::TryParseInt(fraction);
        }
        return TimeSpan::FromTicks(ticks);
    }

private:
    std::string_view Digits()
    {
        // Takes the digits at the front, possibly none, and moves past them.
        const auto digits = m_Text.substr(0, m_Text.find_first_not_of("0123456789"));
        m_Text.remove_prefix(digits.size());
        return digits;
    }

    std::string_view m_Text;
    bool m_Failed = false;
};

std::string ZoneSuffix(DateTimeKind kind)
{
    if (kind != DateTimeKind::Local)
        return kind == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = Time::Clock().UtcOffset();
    // The pattern writes the length without a sign, so the sign is put in front: five hours behind
    // UTC gives "-05:00".
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString("hh:mm");
}

DateTime ScanDateTime(Scanner& scanner)
{
    DateTime value;
    // The character after the first number tells the order: a slash means month/day/year, anything
    // else must be year-month-day.
    const int first = scanner.Number(9999);
    if (scanner.Peek('/')) {
        // Read in a statement of its own, because the order in which constructor arguments are
        // evaluated isn't fixed and the scanner must go from left to right.
        const int day = scanner.NumberAfter('/', 31);
        value = DateTime(scanner.NumberAfter('/', 9999), first, day);
    } else {
        const int month = scanner.NumberAfter('-', 12);
        value = DateTime(first, month, scanner.NumberAfter('-', 31));
    }
    if (scanner.Skip('T') || scanner.Skip(' '))
        value = value + scanner.RestOfTime(scanner.Number(23));

    if (scanner.Skip('Z'))
        return value.WithKind(DateTimeKind::Utc);
    // Taking the offset away gives UTC, which then becomes the clock's local time: "12:00+02:00"
    // is 10:00 UTC, and 13:00 where the clock is three hours ahead. The offset needs its colon and
    // minutes.
    if (scanner.Skip('+'))
        return (value - scanner.RestOfTime(scanner.Number(14))).ToLocalTime();
    if (scanner.Skip('-'))
        return (value + scanner.RestOfTime(scanner.Number(14))).ToLocalTime();
    return value;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Written as a negated comparison so that NaN is refused as well. The limit also keeps the
    // ticks within 64 bits.
    if (!(std::abs(seconds) <= DaysInRange * 86400.0))
        throw ArgumentOutOfRangeException("A time span is too long");
    // Whole seconds apart from the fraction, which a timestamp's size would otherwise blur.
    const double whole = std::trunc(seconds);
    // Both parts have the same sign, as trunc rounds towards zero: -1.25 gives -10,000,000 and
    // -2,500,000 ticks.
    return FromTicks(
        static_cast<std::int64_t>(whole) * TicksPerSecond + std::llround((seconds - whole) * TicksPerSecond));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    const bool negative = scanner.Skip('-');
    const int first = scanner.Number(DaysInRange);
    // A colon makes the first number hours; otherwise it is days, which a point and a time may
    // follow: "1.02:03" is one day, two hours and three minutes.
    TimeSpan span = scanner.Peek(':') ? scanner.RestOfTime(first) : FromDays(first);
    if (scanner.Skip('.'))
        span = span + scanner.RestOfTime(scanner.Number(23));
    // The minus sign applies to the whole span, days and time alike.
    return scanner.Succeeded() ? std::optional(negative ? -span : span) : std::nullopt;
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    // The fields are taken from the absolute length, so a custom pattern never shows a sign. Only
    // the default form writes one.
    const TimeSpan length = m_Ticks < 0 ? -*this : *this;
    if (pattern.empty() || pattern == "c") {
        // Days and fraction appear only when they aren't zero: minus one and a half days is
        // "-1.12:00:00".
        return (m_Ticks < 0 ? "-" : "") + length.ToString(Days() ? "d.hh:mm:ss" : "hh:mm:ss")
            + (m_Ticks % TicksPerSecond ? length.ToString(".fffffff") : "");
    }
    return Expand(pattern, [&](char letter, std::size_t width) -> std::optional<std::string> {
        switch (letter) {
        case 'd': return Padded(length.Days(), width);
        case 'h': return Padded(length.Hours(), width);
        case 'm': return Padded(length.Minutes(), width);
        case 's': return Padded(length.Seconds(), width);
        case 'f': return Fraction(length.Ticks(), width);
        default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind)
{
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    const auto date = std::chrono::year(year) / month / day;
    // The chrono types hold small numbers and don't promise to keep larger ones, so the plain
    // values are tested too. What ok() adds is the length of the month, as for 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23)
        || !within(minute, 0, 59) || !within(second, 0, 59))
        throw ArgumentOutOfRangeException("There is no such date");
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    // Goes from days to hours, minutes and seconds in 64 bits: 01:02:03 on day 0 gives 3,723
    // seconds.
    m_Ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    // The other members rely on this range: with no negative ticks, plain division and remainder
    // give the day and the time of day.
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("A date lies outside the years 1 to 9999");
    DateTime value;
    value.m_Ticks = ticks;
    value.m_Kind = kind;
    return value;
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return FromTicks(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc).AddSeconds(seconds);
}

DateTime DateTime::MaxValue()
{
    return FromTicks(MaxTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    // Numbers read as 0 after a failure, and the constructor refuses them by throwing, as it does
    // 30 February. For a parser both simply mean that there is no date.
    try {
        const DateTime value = ScanDateTime(scanner);
        return scanner.Succeeded() ? std::optional(value) : std::nullopt;
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(m_Ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).day()));
}

int DateTime::DayOfYear() const
{
    // Counted from 1 January, which is day 1: 1 February lies 31 days later and gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const
{
    // Day 0 was a Monday, so adding one makes Monday 1 and Sunday 0, as the enum must number them.
    // The type needs its namespace because the method's name hides it here.
    return static_cast<Engine::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const
{
    // A local time stays as it is, so converting twice does no harm. Any other kind is taken as
    // UTC.
    const auto offset = m_Kind == DateTimeKind::Local ? 0 : Time::Clock().UtcOffset().Ticks();
    // Near either end of the range the result stops at the limit, where FromTicks would throw.
    return FromTicks(std::clamp<std::int64_t>(m_Ticks + offset, 0, MaxTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    // The mirror of ToLocalTime: a time of unstated kind is taken as local here, but as UTC there.
    const auto offset = m_Kind == DateTimeKind::Utc ? 0 : Time::Clock().UtcOffset().Ticks();
    return FromTicks(std::clamp<std::int64_t>(m_Ticks - offset, 0, MaxTicks), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // These short names stand for whole patterns. "R" writes GMT as fixed text without converting,
    // so the value must already be in UTC.
    if (pattern.empty())
        pattern = "MM/dd/yyyy HH:mm:ss";
    else if (pattern == "o" || pattern == "O")
        pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    else if (pattern == "s")
        pattern = "yyyy-MM-ddTHH:mm:ss";
    else if (pattern == "R")
        pattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    constexpr std::string_view MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    return Expand(pattern, [&](char letter, std::size_t width) -> std::optional<std::string> {
        switch (letter) {
        case 'y': return Padded(width <= 2 ? Year() % 100 : Year(), width);
        // Each name takes three letters, so May starts at (5 - 1) * 3 = 12. Longer runs give the
        // short name too.
        case 'M': return width <= 2 ? Padded(Month(), width) : std::string(MonthNames.substr((Month() - 1) * 3, 3));
        case 'd':
            // Three letters give the short name of the weekday, more give the full one.
            return width <= 2 ? Padded(Day(), width)
                              : EnumName(DayOfWeek()).substr(0, width == 3 ? 3 : std::string::npos);
        case 'H': return Padded(Hour(), width);
        // The twelve-hour clock has no 0: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case 'h': return Padded((Hour() + 11) % 12 + 1, width);
        case 'm': return Padded(Minute(), width);
        case 's': return Padded(Second(), width);
        case 'f': return Fraction(m_Ticks, width);
        case 'K': return ZoneSuffix(m_Kind);
        default: return std::nullopt;
        }
    });
}

std::string DateTime::ToIso() const
{
    // Written straight rather than through a pattern: every line of a record carries its time, and the pattern's
    // fields made a text each and found the calendar's day anew for each of the year, the month and the day.
    const std::chrono::year_month_day day = CalendarDay(m_Ticks);
    const std::int64_t ofDay = m_Ticks % TimeSpan::TicksPerDay;
    const auto fraction = static_cast<int>(ofDay % TimeSpan::TicksPerSecond);
    // The separators are already in place, and only the zeros between them are overwritten.
    char text[] = "0000-00-00T00:00:00.0000000";
    // Writes from the last digit backwards, where `end` is the position just after the field:
    // put(7, 3, 2) sets position 6 to 3 and position 5 to 0. Places left over become zeros.
    const auto put = [&text](std::size_t end, std::int64_t number, int digits) {
        for (; digits > 0; --digits, number /= 10)
            text[--end] = static_cast<char>('0' + number % 10);
    };
    put(4, static_cast<int>(day.year()), 4);
    put(7, static_cast<unsigned>(day.month()), 2);
    put(10, static_cast<unsigned>(day.day()), 2);
    put(13, ofDay / TimeSpan::TicksPerHour, 2);
    // The minutes of the whole day, less the full hours: 13:45 is minute 825, and 825 % 60 is 45.
    put(16, ofDay / TimeSpan::TicksPerMinute % 60, 2);
    put(19, ofDay / TimeSpan::TicksPerSecond % 60, 2);
    put(27, fraction, FractionDigits);
    // Leaves out the terminating null character.
    std::string_view written(text, sizeof text - 1);
    // The fraction without its trailing zeros, and without its point when it is whole.
    written = fraction == 0 ? written.substr(0, 19) : written.substr(0, written.find_last_not_of('0') + 1);
    return std::string(written) + ZoneSuffix(m_Kind);
}

} // namespace Engine
