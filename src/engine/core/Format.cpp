/*
 * Builds text from a pattern with braces and a list of arguments. FormatWith copies the literal
 * characters and hands each placeholder to Fill, which picks the argument, has
 * FormatArgument::ToString render it and pads the result. Numbers go through WriteNumber, which
 * turns them into Decimal digits and chooses between the shortest form, a lettered format and a
 * picture; apart from hexadecimal, these end in Decimal::Write, which rounds and lays out the
 * digits.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// Bounds the padding that a placeholder can ask for, in either direction.
constexpr int MaxWidth = 1000;

/// A number as decimal digits, so that rounding follows what a person reads and not the binary value.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    // The value is 0.Digits times ten to the power of Point: 12.5 is "125" with 2, and 0.05 is "5"
    // with -1.
    int Point = 0; ///< How many of the digits stand before the point; may lie outside them.

    // Positions outside the stored digits read as zero, so callers need not pad: 1000 may be held
    // as "1" with Point 4.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }

    /// Rounds halves away from zero.
    void Round(int decimals)
    {
        // The first dropped digit decides. For 9.96 to one decimal, kept is 2 and the '6' carries;
        // "99" becomes "00", the leftover carry makes it "100" and Point 2, which reads 10.0.
        const int kept = Point + decimals;
        bool carry = DigitAt(kept) >= '5';
        Digits.resize(std::clamp(kept, 0, static_cast<int>(Digits.size())));
        for (auto digit = Digits.rbegin(); carry && digit != Digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) {
            Digits.insert(0, "1");
            ++Point;
        }
        // A value that rounds to zero loses its sign, so -0.001 to two decimals is not "-0.00".
        Negative = Negative && Digits.find_first_not_of('0') != std::string::npos;
    }

    std::string Write(int minWhole, int minDecimals, int maxDecimals, bool grouped)
    {
        Round(maxDecimals);
        std::string whole;
        // Starts before the first digit when minWhole asks for more places than there are: 5 with
        // a minimum of 2 gives "05". With a minimum of 0, a value below one has no whole part, as
        // in ".5".
        for (int i = std::min(0, Point - minWhole); i < Point; ++i) {
            if (!whole.empty() || DigitAt(i) != '0' || Point - i <= minWhole)
                whole += DigitAt(i);
        }
        // Goes from right to left so that an inserted comma does not shift the places still to
        // come: 1234567 gets commas at 4, then 1.
        for (auto at = std::ssize(whole) - 3; grouped && at > 0; at -= 3)
            whole.insert(at, ",");

        std::string fraction;
        for (int i = 0; i < maxDecimals; ++i)
            fraction += DigitAt(Point + i);
        while (std::ssize(fraction) > minDecimals && fraction.back() == '0')
            fraction.pop_back();
        return (Negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
    }
};

Decimal ToDecimal(std::int64_t number)
{
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // lowest 64-bit value.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

template <std::floating_point Real>
Decimal ToDecimal(Real number)
{
    // Without a precision, to_chars writes the fewest digits that read back as the same value of
    // this type, so a float 0.1 gives "1" and no binary tail. The number must be finite, as the
    // exponent is searched for; WriteNumber handles the rest beforehand.
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end);
    const auto exponent = text.find('e');
    std::string digits(text.substr(0, exponent));
    std::erase(digits, '.');
    return {number < 0, digits, *Strings::TryParseInt(text.substr(exponent + 1)) + 1};
}

std::string WriteShortest(Decimal number, bool allowExponent)
{
    // Plain notation covers exponents -5 to 14: 0.00001 stays as it is, while 1.5e20 has its point
    // moved behind the first digit and becomes "1.5E+20".
    const int exponent = number.Point - 1;
    if (!allowExponent || (exponent >= -5 && exponent < 15))
        return number.Write(1, 0, std::max(0, static_cast<int>(number.Digits.size()) - number.Point), false);
    number.Point = 1;
    return WriteShortest(number, false) + fmt::format("E{:+03}", exponent);
}

std::string WritePicture(Decimal number, std::string_view picture)
{
    const auto first = picture.find_first_of("0#.");
    const auto last = picture.find_last_of("0#");
    if (last == std::string_view::npos)
        return std::string(picture);
    // Moving the point multiplies by 100 without binary error; 0.25 with "0%" gives "25%", the
    // sign itself being copied with the tail of the picture.
    if (Strings::Contains(picture, "%"))
        number.Point += 2;

    const auto body = picture.substr(first, last - first + 1);
    const auto whole = body.substr(0, body.find('.'));
    const auto fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // Every place from the first '0' on is forced, so "#,##0" needs one whole digit and "#,##"
    // none, which leaves zero empty.
    const auto forcedWhole = whole.substr(std::min(whole.find('0'), whole.size()));
    const auto minWhole = std::ranges::count_if(forcedWhole, [](char c) { return c == '0' || c == '#'; });
    // The last '0' of the fraction sets the minimum of decimals: "0.0#" gives one to two. Without
    // a '0', rfind returns npos and adding 1 wraps to 0.
    const auto digits = number.Write(static_cast<int>(minWhole), static_cast<int>(fraction.rfind('0') + 1),
        static_cast<int>(fraction.size()), Strings::Contains(whole, ","));
    return std::string(picture.substr(0, first)) + digits + std::string(picture.substr(last + 1));
}

template <class Number>
std::string WriteNumber(Number number, std::string_view format)
{
    constexpr bool integral = std::is_integral_v<Number>;
    if constexpr (!integral) {
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    }
    Decimal decimal = ToDecimal(number);
    if (format.empty())
        return WriteShortest(decimal, !integral);

    // One letter with up to two digits is a lettered format, such as "D2" or "N0"; other text is a
    // picture.
    const bool standard = std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3
        && format.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (!standard)
        return WritePicture(decimal, format);

    const auto precision = Strings::TryParseInt(format.substr(1));
    const char kind = Strings::ToUpper(format)[0];
    if (kind == 'F' || kind == 'N')
        return decimal.Write(1, precision.value_or(2), precision.value_or(2), kind == 'N');
    if (kind == 'G' || kind == 'R')
        return WriteShortest(decimal, !integral);
    if constexpr (integral) {
        if (kind == 'D')
            return decimal.Write(std::max(precision.value_or(1), 1), 0, 0, false);
        if (kind == 'X') {
            const auto hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), precision.value_or(1));
            return format[0] == 'X' ? Strings::ToUpper(hex) : hex;
        }
    }
    throw FormatException("Unknown number format '" + std::string(format) + "'");
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    // Only the first colon separates the format, so "HH:mm" survives whole, and the comma is
    // sought before it, so that of "#,##" is not taken for a width. "0,-8:F1" gives index 0, width
    // -8 and format "F1".
    const auto head = placeholder.substr(0, placeholder.find(':'));
    const auto format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const auto comma = head.find(',');
    const auto index = Strings::TryParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Strings::TryParseInt(head.substr(comma + 1));
    // A nested "{0:{1}}" ends at its first closing brace and arrives here as "0:{1", which the
    // brace test rejects.
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth || Strings::Contains(format, "{"))
        throw FormatException("Malformed placeholder {" + std::string(placeholder) + "}");
    if (*index < 0 || *index >= std::ssize(arguments))
        throw FormatException("No argument for placeholder {" + std::string(placeholder) + "}");

    const std::string text = arguments[*index].ToString(format);
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(text), 0), ' ');
    // A negative width aligns to the left; text longer than the width is kept whole.
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const
{
    return std::visit(
        [&]<class T>(const T& value) {
            // Text ignores the format.
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_arithmetic_v<T>)
                return WriteNumber(value, format);
            else
                return value.ToString(format);
        },
        m_Value);
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" and no
            // argument is looked up.
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else if (const auto end = pattern.find('}', i); c == '{' && end != std::string_view::npos) {
            // The filled text is appended without being scanned again, so braces inside an
            // argument stay as they are.
            text += Fill(pattern.substr(i + 1, end - i - 1), arguments);
            i = end;
        } else {
            throw FormatException("Unmatched brace in a format pattern");
        }
    }
    return text;
}

} // namespace Engine
