#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Digests in lowercase hexadecimal.
std::string Md5Hex(std::string_view bytes);
/// Through the processor's SHA instructions where it has them.
std::string Sha256Hex(std::string_view bytes);
/// The same digest without them.
std::string Sha256HexInPortableCode(std::string_view bytes);

/// The standard alphabet with padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Bytes straight from the kernel's source of randomness, which the cryptography libraries' generators draw from too.
void FillRandom(std::span<unsigned char> bytes);

/// A random identifier, as in "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

} // namespace Engine
