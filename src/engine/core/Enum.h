#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct EnumMember {
    std::string Name;
    std::int64_t Value;
};
using EnumTable = std::vector<EnumMember>;

namespace Detail {

constexpr int FirstEnumValue = -4;

template <auto... Values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellEnum(std::integer_sequence<int, Index...>)
{
    return SpellValues<static_cast<E>(FirstEnumValue + Index)...>();
}

EnumTable ParseEnumSpelling(std::string_view spelling);
std::string NameOf(const EnumTable& table, std::int64_t value);
std::optional<std::int64_t> ValueOf(const EnumTable& table, std::string_view text, bool ignoreCase);

} // namespace Detail

/// The members of an `enum class`, by rising value. Values from -4 to 155 are found by themselves; an
/// enumeration with others declares `EnumTable EnumMembers(TheEnum)` beside it.
template <class E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table = [] {
        if constexpr (requires { EnumMembers(E()); })
            return EnumMembers(E());
        else
            return Detail::ParseEnumSpelling(Detail::SpellEnum<E>(std::make_integer_sequence<int, 160>()));
    }();
    return table;
}

/// The member's name, or the number when it has none.
template <class E>
std::string EnumName(E value)
{
    return Detail::NameOf(EnumTableOf<E>(), static_cast<std::int64_t>(value));
}

/// Reads a member's name or any number.
template <class E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false)
{
    const auto value = Detail::ValueOf(EnumTableOf<E>(), text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace Engine
