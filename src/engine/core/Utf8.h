#pragma once

#include <string>
#include <string_view>

/// Characters of UTF-8 text, for rules that look at letters rather than bytes.
namespace Engine::Utf8 {

/// A byte that starts no valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The length in 16-bit units, as a text field counts it.
std::size_t Utf16Length(std::u32string_view characters);
/// The longest start of the text that fits in `units` 16-bit units; a pair is never split.
std::u32string FirstUtf16Units(std::u32string_view characters, std::size_t units);
/// Lower case for Latin, Greek and Cyrillic letters; other characters stay.
char32_t ToLower(char32_t character);

} // namespace Engine::Utf8
