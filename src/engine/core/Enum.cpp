#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace Engine::Detail {

EnumTable ParseEnumSpelling(std::string_view spelling)
{
    // The compiler spells the values as "[Values = <(Color)-1, Color::Red, Color::Green, (Color)2>]".
    const auto first = spelling.find("= <") + 3;
    EnumTable table;
    std::int64_t value = FirstEnumValue;
    for (const auto& item : Strings::Split(spelling.substr(first, spelling.rfind('>') - first), ", ")) {
        const std::string name = item.substr(item.find_last_of(":)") + 1);
        if (!Strings::TryParseLong(name))
            table.push_back({name, value});
        ++value;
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
    const std::string name = Strings::Trim(text);
    for (const auto& member : table) {
        if (ignoreCase ? Strings::EqualsIgnoreCase(member.Name, name) : member.Name == name)
            return member.Value;
    }
    return Strings::TryParseInt(name);
}

} // namespace Engine::Detail
