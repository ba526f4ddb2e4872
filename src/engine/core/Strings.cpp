/*
 * Trims, changes case, splits, replaces and parses text byte by byte. Only ASCII letters and white
 * space get special treatment, so the bytes of longer UTF-8 characters pass through unchanged.
 * Parsing trims first and answers nullopt unless it can read all the rest. Replace is built on
 * Split and relies on getting at least one part.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace Engine::Strings {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The result is a view into the caller's text and must not outlive it. For "  ab " first is 2 and
// the last kept index is 3, which gives a length of 2.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// Numbers are read from settings and saved models by the thousand as the game starts: without a copy of their text.
template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    // from_chars takes a minus but no plus, so a plus is skipped here. In "+-5" it stays, and the
    // parse fails instead of giving -5.
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* last = trimmed.data() + trimmed.size();
    Number number{};
    const auto [end, error] = std::from_chars(first, last, number);
    // "12px" stops before last and is refused, as are empty text and values out of range for
    // Number.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace

std::string Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second)
{
    return first.size() == second.size() && std::ranges::equal(first, second, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // With an empty `from` there is a single part, so the text comes back unchanged.
    const auto parts = Split(text, from);
    std::string result = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        result.append(to).append(parts[i]);
    return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever without shortening the text, so it ends the
    // loop at once. "a,,b" split at "," gives "a", "" and "b".
    for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos;
        at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text)
{
    return TryParse<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Engine::Strings
