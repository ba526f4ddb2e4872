/*
 * Describes the settings of Facebook sign-in in two forms: an asset with changeable fields and
 * defaults, and a config whose fields are fixed at construction. The avatar enums and the default
 * values live in a general namespace, which the Facebook namespace pulls in with a using
 * directive, so both spellings name the same types. The avatar size and the custom size work as a
 * pair, which AvatarSizeText turns into the ending of a picture request.
 */
#pragma once

#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::FacebookGeneral {

// Small, Normal and Large choose a named picture type; Custom asks for a width in its place and
// needs a number of at least 1.
enum class FacebookAuthenticationNetworkAvatarSize { Small = 0, Normal = 1, Large = 2, Custom = 3 };
enum class FacebookAuthenticationNetworkAvatarDownloadBehaviour {
    OncePerLifetime = 0,
    EveryFacebookSignIn = 1,
    EveryGameLaunch = 2,
};

namespace FacebookAuthenticationNetworkGeneralConstants {
namespace Permissions {
inline constexpr auto PublicProfile = "public_profile";
inline constexpr auto Email = "email";
inline constexpr auto GamingProfile = "gaming_profile";
inline constexpr auto GamingUserPicture = "gaming_user_picture";
} // namespace Permissions

namespace DefaultConfig {
// Const and not constexpr, because a filled vector holds allocated memory; inline still gives the
// whole program one object.
inline const std::vector<std::string> PermissionsList{Permissions::PublicProfile};
// The asset below repeats this size, the download behaviour and the timeout as its own initial
// values, so a change here does not reach it.
inline constexpr auto AvatarSize = FacebookAuthenticationNetworkAvatarSize::Large;
inline constexpr auto AvatarDownloadBehaviour = FacebookAuthenticationNetworkAvatarDownloadBehaviour::OncePerLifetime;
inline constexpr float RequestTimeout = 30;
} // namespace DefaultConfig
} // namespace FacebookAuthenticationNetworkGeneralConstants

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::FacebookGeneral

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook {

using namespace FacebookGeneral;

namespace FacebookAuthenticationNetworkConstants {
inline constexpr auto NetworkId = "Facebook";
inline constexpr auto AnalyticsSynonym = "f";
} // namespace FacebookAuthenticationNetworkConstants

struct FacebookAuthenticationNetworkConfig final : Platform::SocialAuthentication::ISocialAuthenticationConfig {
    // The permissions are taken by value and moved in. Each field is const, so a changed setting
    // needs a new config object.
    FacebookAuthenticationNetworkConfig(std::optional<std::vector<std::string>> permissions,
        FacebookAuthenticationNetworkAvatarSize avatarSize, int customAvatarSize,
        FacebookAuthenticationNetworkAvatarDownloadBehaviour avatarDownloadBehaviour, float requestTimeout)
        : Permissions(std::move(permissions)),
          AvatarSize(avatarSize),
          CustomAvatarSize(customAvatarSize),
          AvatarDownloadBehaviour(avatarDownloadBehaviour),
          RequestTimeout(requestTimeout)
    {
    }

    const std::optional<std::vector<std::string>> Permissions;
    const FacebookAuthenticationNetworkAvatarSize AvatarSize;
    // Counts only with the Custom size. AvatarSizeText takes a value below 1 as no width and gives
    // the large picture.
    const int CustomAvatarSize;
    const FacebookAuthenticationNetworkAvatarDownloadBehaviour AvatarDownloadBehaviour;
    /// Seconds; negative means no limit.
    const float RequestTimeout;
};

/// One entry of the configs holder asset.
class FacebookAuthenticationNetworkConfigAsset final
    : public Platform::SocialAuthentication::SocialAuthenticationNetworkConfigAsset {
public:
    Platform::SocialAuthentication::SocialAuthenticationConfigPtr ToConfig() const override;

    bool m_IgnoreDefaultPermissions = false;
    /// "gaming_profile" and "gaming_user_picture" instead of "public_profile".
    bool m_UseGamingDefaultPermissions = false;
    // Starts as an empty list, which is distinct from none.
    std::optional<std::vector<std::string>> m_RequestedAdditionalPermissions = std::vector<std::string>{};
    FacebookAuthenticationNetworkAvatarSize m_AvatarSize = FacebookAuthenticationNetworkAvatarSize::Large;
    int m_CustomAvatarSize = 0;
    FacebookAuthenticationNetworkAvatarDownloadBehaviour m_AvatarDownloadBehaviour =
        FacebookAuthenticationNetworkAvatarDownloadBehaviour::OncePerLifetime;
    float m_RequestTimeout = 30;

    // Lists each of the seven fields above; a new field needs an entry here to be part of the
    // record.
    RECORD(m_IgnoreDefaultPermissions, m_UseGamingDefaultPermissions, m_RequestedAdditionalPermissions, m_AvatarSize,
        m_CustomAvatarSize, m_AvatarDownloadBehaviour, m_RequestTimeout)
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook
