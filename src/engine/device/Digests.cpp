#include "engine/device/Digests.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>
#include <span>
#include <sys/random.h>

namespace Engine {
namespace {

std::string ToHex(std::span<const unsigned char> bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0xf];
    }
    return text;
}

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

// The library's digests by name look their algorithm up anew at each call, which costs ten times as much as digesting
// a short text: the start derives the ids of its 700 texts so. The direct functions skip that.
std::string Md5Hex(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(BytesOf(bytes), bytes.size(), digest.data());
    return ToHex(digest);
}

// The one-shot SHA256() of this library version is one of those by name: 400,000 instructions a call, where the
// pub/sub stand-in digests every event it receives.
std::string Sha256Hex(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256_CTX context;
    SHA256_Init(&context);
    SHA256_Update(&context, bytes.data(), bytes.size());
    SHA256_Final(digest.data(), &context);
    return ToHex(digest);
}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // The library decodes padding as zero bytes, wherever it stands.
    const auto padding = text.substr(std::min(text.find('='), text.size()));
    if (text.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "=="))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string NewGuid()
{
    // Straight from the kernel's source: the cryptography library's generator draws from it too, but sets itself up
    // at its first call, which slowed a fresh install's start.
    std::array<unsigned char, 16> bytes{};
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t read = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw InvalidOperationException("The system has no source of randomness");
        filled += static_cast<std::size_t>(read);
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // the standard variant

    std::string guid = ToHex(bytes);
    for (const std::size_t position : {8, 13, 18, 23})
        guid.insert(position, 1, '-');
    return guid;
}

} // namespace Engine
