/*
 * Turns weekday names and times of day from text into numbers, and a weekday number back into its
 * name. Both parsers give an empty optional for text they can't read, so a caller checks the
 * result before it counts with it.
 */
#include "game/features/events/leagues/LeaguesTime.h"

#include <array>
#include <charconv>

namespace Features::Leagues::LeaguesTime {

namespace {
constexpr std::array<std::string_view, 7> Names{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

std::string WeekdayName(int weekday)
{
    // The double modulo brings a negative number into the table's range too: -1 becomes 6,
    // "Saturday".
    return std::string(Names[static_cast<std::size_t>(((weekday % 7) + 7) % 7)]);
}

std::optional<int> ParseWeekday(std::string_view name)
{
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? std::nullopt : std::optional<int>(static_cast<int>(found - Names.begin()));
}

std::optional<std::int64_t> ParseTimeOfDay(std::string_view text)
{
    std::array<int, 3> parts{};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (cursor == end || *cursor != ':')
                return std::nullopt;
            ++cursor;
        }
        const auto [next, error] = std::from_chars(cursor, end, parts[i]);
        // A part has one or two characters, so "8:05:00" passes, while "8:05" fails at the missing
        // second colon. "-5" gets through here and is refused by the sign check below.
        if (error != std::errc() || next == cursor || next - cursor > 2)
            return std::nullopt;
        cursor = next;
    }
    if (cursor != end || parts[0] > 23 || parts[1] > 59 || parts[2] > 59 || parts[0] < 0 || parts[1] < 0
        || parts[2] < 0)
        return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

} // namespace Features::Leagues::LeaguesTime
