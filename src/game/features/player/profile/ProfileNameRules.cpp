/*
 * Decides which text a name field accepts and whether a finished name may be used. Text is decoded
 * from UTF-8, each code point is checked against fixed ranges, and length is counted in UTF-16
 * units. Judge combines both checks for a change of the text; IsInvalid looks only at emptiness
 * and the word filter, so neither replaces the other.
 */
#include "game/features/player/profile/ProfileNameRules.h"

#include "engine/core/Utf8.h"
#include "game/features/player/profile/ProfileConstants.h"

#include <algorithm>
#include <array>

namespace Features::Profile::ProfileNameRules {
namespace {

// Both ends belong to the range; a single letter has the same First and Last.
struct Span {
    char32_t First;
    char32_t Last;
};

// The letters with marks that names of the Latin scripts use, and the Ukrainian letters.
constexpr std::array ExtraLetters{Span{0xC0, 0xD6}, Span{0xD9, 0xF6}, Span{0xF9, 0x105}, Span{0x110, 0x113},
    Span{0x128, 0x12B}, Span{0x12E, 0x12F}, Span{0x15E, 0x15F}, Span{0x168, 0x169}, Span{0x16C, 0x16D},
    Span{0x170, 0x173}, Span{0x176, 0x178}, Span{0x18E, 0x18F}, Span{0x1AF, 0x1B0}, Span{0x1DD, 0x1DD},
    Span{0x259, 0x259}, Span{0x404, 0x404}, Span{0x406, 0x407}, Span{0x454, 0x454}, Span{0x456, 0x457},
    Span{0x490, 0x491}, Span{0x1E9E, 0x1E9E}, Span{0x1EA0, 0x1EF9}};

} // namespace

bool IsSupportedCharacter(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
        return true;
    // А to я. Ё (U+0401) and ё (U+0451) lie outside this range and in none of the extra spans, so
    // they are refused at the end.
    if (c >= 0x410 && c <= 0x44F)
        return c != U'Ы' && c != U'ы' && c != U'Э' && c != U'э' && c != U'Ъ' && c != U'ъ';
    if ((c >= 0x3040 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF))
        return true;
    // The gaps between the first three spans are deliberate limits: × and Ø (U+00D7, U+00D8) and ÷
    // and ø (U+00F7, U+00F8) fall into them.
    return std::ranges::any_of(ExtraLetters, [c](Span span) { return c >= span.First && c <= span.Last; });
}

// False for an empty text, as there is no character to object to.
bool HasUnsupportedCharacter(std::string_view text)
{
    return !std::ranges::all_of(Utf8::Decode(text), IsSupportedCharacter);
}

bool IsTooLong(std::string_view text)
{
    return Utf8::Utf16Length(Utf8::Decode(text)) > static_cast<std::size_t>(ProfileConstants::MaxNameLength);
}

std::string CutToMaxLength(std::string_view text)
{
    return Utf8::Encode(Utf8::FirstUtf16Units(Utf8::Decode(text), ProfileConstants::MaxNameLength));
}

// Characters are judged before length, so a text that is too long and also holds a space is
// refused whole, not cut. "Annabellaaa" has eleven units and is cut.
NameChange Judge(std::string_view text)
{
    if (HasUnsupportedCharacter(text))
        return NameChange::Refused;
    return IsTooLong(text) ? NameChange::Cut : NameChange::Accepted;
}

bool IsInvalid(std::string_view name, Kestrel::Platform::WordFilter::IWordFilterService& wordFilter)
{
    return name.empty() || wordFilter.ContainsFlagged(name, Kestrel::Platform::WordFilter::AllFilterKinds);
}

} // namespace Features::Profile::ProfileNameRules
