#pragma once

#include "engine/core/Core.h"

#include <filesystem>

namespace Kestrel::Platform::SocialAuthentication {

/// A decoded picture: rows of 32-bit ARGB pixels.
struct AvatarTexture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    /// The file it was read from; empty for one that a network made.
    std::filesystem::path Source;
};

using AvatarTexturePtr = std::shared_ptr<const AvatarTexture>;

/// The pictures that networks deliver for their users, kept as PNG files under "Avatars/<network>/<user id>.png" in
/// the persistent data directory, and in memory once decoded. Nothing here throws.
class ISocialAuthenticationAvatarsSystem {
public:
    virtual ~ISocialAuthenticationAvatarsSystem() = default;

    virtual void AddTexture(
        const std::string& network, const std::string& networkUserId, const AvatarTexture& texture) = 0;
    virtual bool HasTexture(const std::string& network, const std::string& networkUserId) = 0;
    /// Stays owned by the cache, until the key is added again or removed.
    virtual AvatarTexturePtr GetTexture(const std::string& network, const std::string& networkUserId) = 0;
    virtual void RemoveTexture(const std::string& network, const std::string& networkUserId) = 0;
};

namespace AvatarPictures {

/// PNG bytes, or none when they are not a picture.
std::optional<AvatarTexture> Decode(std::string_view png);
std::string Encode(const AvatarTexture& texture);

} // namespace AvatarPictures

} // namespace Kestrel::Platform::SocialAuthentication
