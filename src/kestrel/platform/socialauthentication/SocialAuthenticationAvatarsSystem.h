#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationAvatarsSystem.h"

#include <map>

namespace Kestrel::Platform::SocialAuthentication {

/// An id that a network delivers never leaves the avatars' folder: one with a path separator or NUL, or "." or
/// "..", has no path, like an empty one.
class SocialAuthenticationAvatarsSystem final : public ISocialAuthenticationAvatarsSystem {
public:
    static constexpr auto DefaultAvatarFolder = "Avatars";

    explicit SocialAuthenticationAvatarsSystem(Logger logger) : m_Logger(std::move(logger)) {}

    void AddTexture(
        const std::string& network, const std::string& networkUserId, const AvatarTexture& texture) override;
    bool HasTexture(const std::string& network, const std::string& networkUserId) override;
    AvatarTexturePtr GetTexture(const std::string& network, const std::string& networkUserId) override;
    void RemoveTexture(const std::string& network, const std::string& networkUserId) override;

private:
    static std::string Key(const std::string& network, const std::string& networkUserId)
    {
        return network + "_" + networkUserId;
    }
    std::optional<std::filesystem::path> BuildPath(const std::string& network, const std::string& networkUserId) const;

    Logger m_Logger;
    std::map<std::string, AvatarTexturePtr> m_AvatarsCache;
};

} // namespace Kestrel::Platform::SocialAuthentication
