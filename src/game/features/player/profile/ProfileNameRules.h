#pragma once

#include "kestrel/platform/wordfilter/IWordFilterService.h"

#include <string>

/// What a player's name may be, in the name entry and in the edit panel alike.
namespace Features::Profile::ProfileNameRules {

/// Letters of the Latin, Cyrillic and Japanese scripts, CJK ideographs and digits are supported; spaces, marks,
/// symbols, emoji, Ё, Ы, Э and Ъ are not.
bool HasUnsupportedCharacter(std::string_view text);
bool IsSupportedCharacter(char32_t character);
/// At most ten 16-bit units, as a text field counts them.
std::string CutToMaxLength(std::string_view text);
bool IsTooLong(std::string_view text);
/// What a name field does with a change of its text: puts the last accepted text back, puts the text cut to its
/// length in, or accepts it.
enum class NameChange { Refused, Cut, Accepted };
NameChange Judge(std::string_view text);
/// Empty, or flagged by the word filter.
bool IsInvalid(std::string_view name, Kestrel::Platform::WordFilter::IWordFilterService& wordFilter);

} // namespace Features::Profile::ProfileNameRules
