/*
 * Converts between UTF-8 and UTF-32, measures and cuts text in UTF-16 units, and lowers the case
 * of single characters. Decode does not report errors: invalid bytes become U+FFFD, so encoding
 * its result gives back the same bytes only for valid text. ToLower is a chain of code ranges, and
 * a character outside them comes back unchanged.
 */
#include "engine/core/Utf8.h"

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6       ? 2
            : (lead >> 4) == 0xE       ? 3
            : (lead >> 3) == 0x1E      ? 4
                                       : 0;
        char32_t character = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked before the loop reads further bytes. For E2 82 AC the character
        // grows from 0x2 to 0x82 to 0x20AC.
        bool valid = length > 0 && at + length <= text.size();
        for (int next = 1; valid && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            valid = (byte >> 6) == 0x2;
            character = (character << 6) | (byte & 0x3F);
        }
        // Overlong forms and surrogates are no characters either.
        static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && character >= Least[length] && character <= 0x10FFFF
            && !(character >= 0xD800 && character <= 0xDFFF);
        result.push_back(valid ? character : U'\uFFFD');
        // After an error only one byte is skipped, so a good character close behind it is kept: E2
        // 82 41 gives U+FFFD twice and then "A".
        at += valid ? length : 1;
    }
    return result;
}

std::string Encode(std::u32string_view characters)
{
    std::string result;
    result.reserve(characters.size());
    for (const char32_t character : characters) {
        if (character < 0x80) {
            result.push_back(static_cast<char>(character));
        } else if (character < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (character >> 6)));
            result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        } else if (character < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (character >> 12)));
            result.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (character >> 18)));
            result.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
        }
    }
    return result;
}

std::size_t Utf16Length(std::u32string_view characters)
{
    std::size_t units = 0;
    for (const char32_t character : characters)
        units += character >= 0x10000 ? 2 : 1;
    return units;
}

std::u32string FirstUtf16Units(std::u32string_view characters, std::size_t units)
{
    std::u32string result;
    std::size_t used = 0;
    for (const char32_t character : characters) {
        used += character >= 0x10000 ? 2 : 1;
        // A character of two units is kept whole or dropped: "a" and U+1F600 cut to 2 units give
        // just "a", as `used` goes from 1 to 3.
        if (used > units)
            break;
        result.push_back(character);
    }
    return result;
}

char32_t ToLower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // Upper and lower case alternate here, with capitals on even codes except in the two runs
    // tested below, where they are odd: 0x104 becomes 0x105, and 0x141 becomes 0x142.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178)
        return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) ? (c % 2 == 1 ? c + 1 : c)
                                                                        : (c % 2 == 0 ? c + 1 : c);
    if (c == 0x178)
        return 0xFF;
    if (c == 0x1E9E)
        return 0xDF;
    if (c >= 0x1EA0 && c <= 0x1EFF)
        return c % 2 == 0 ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    // These capitals lie 0x50 before their small letters, not 0x20 as in the range above: 0x401
    // becomes 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489))
        return c % 2 == 0 ? c + 1 : c;
    return c;
}

} // namespace Engine::Utf8
