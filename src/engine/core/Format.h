#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// One value for the formatter: a number, text, flag ("True"), enumeration (its name), time, error, optional
/// (empty when absent) or anything with `ToString()`.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_Value = std::string(value ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            m_Value = std::string(1, value);
        else if constexpr (std::is_integral_v<T>)
            m_Value = static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime>)
            m_Value = value;
        else if constexpr (std::is_enum_v<T>)
            m_Value = EnumName(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            m_Value = std::string(std::string_view(value));
        else if constexpr (std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>)
            m_Value = Describe(value);
        else if constexpr (requires { value.ToString(); })
            m_Value = value.ToString();
        else if constexpr (requires { value.toStdString(); })
            m_Value = value.toStdString();
        else if (value)
            *this = FormatArgument(*value);
    }

    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double, TimeSpan, DateTime> m_Value;
};

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills "{index[,width][:format]}" placeholders; "{{" and "}}" are braces. Numbers take "D2", "F3", "N0", "X"
/// and pictures such as "00", "#,##" and "0.#"; times take their patterns. The locale plays no part.
/// Throws `FormatException` for a malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatWith(pattern, arguments);
}

/// One value as text: `ToText(1250, "#,##")`. Without a format, a real number takes its shortest form.
inline std::string ToText(const FormatArgument& value, std::string_view format = {})
{
    return value.ToString(format);
}

namespace Strings {

template <class Range>
std::string Join(std::string_view separator, const Range& values)
{
    std::string text;
    bool first = true;
    for (const auto& value : values) {
        if (!std::exchange(first, false))
            text += separator;
        text += ToText(value);
    }
    return text;
}

} // namespace Strings
} // namespace Engine
