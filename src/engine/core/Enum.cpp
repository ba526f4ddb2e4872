#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace Engine::Detail {

EnumTable ParseEnumSpelling(std::string_view spelling)
{
    // The compiler spells the values as "[Values = <(Color)-1, Color::Red, Color::Green, (Color)2>]".
    // A name for each of 160 values of every enumeration that the game reads or writes, most of them numbers: they are
    // looked at in place, and only names are kept.
    const auto first = spelling.find("= <") + 3;
    std::string_view items = spelling.substr(first, spelling.rfind('>') - first);
    EnumTable table;
    std::int64_t value = FirstEnumValue;
    while (true) {
        const std::size_t end = items.find(", ");
        const std::string_view item = items.substr(0, end);
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (!Strings::TryParseLong(name))
            table.push_back({std::string(name), value});
        ++value;
        if (end == std::string_view::npos)
            break;
        items.remove_prefix(end + 2);
    }
    return table;
}

std::string NameOf(const EnumTable& table, std::int64_t value)
{
    for (const auto& member : table) {
        if (member.Value == value)
            return member.Name;
    }
    return std::to_string(value);
}

std::optional<std::int64_t> ValueOf(const EnumTable& table, std::string_view text, bool ignoreCase)
{
    // Looked up by the thousand as settings and saved models are read: trimmed without a copy.
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    const std::string_view name = first == std::string_view::npos
        ? std::string_view()
        : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    for (const auto& member : table) {
        if (ignoreCase ? Strings::EqualsIgnoreCase(member.Name, name) : member.Name == name)
            return member.Value;
    }
    return Strings::TryParseInt(name);
}

} // namespace Engine::Detail
