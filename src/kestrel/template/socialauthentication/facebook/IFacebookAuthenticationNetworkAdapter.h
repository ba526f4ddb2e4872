#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationAvatarsSystem.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetworkConfig.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter {

struct FacebookAuthenticationNetworkAdapterLoginResult {
    bool Cancelled = false;
    std::string Error;
};

struct FacebookAuthenticationNetworkAdapterUserData {
    std::string Email;
    std::string Name;
};

struct FacebookAuthenticationNetworkAdapterAvatarData {
    /// None until a response sets it.
    std::optional<Platform::SocialAuthentication::AvatarTexture> Avatar;
};

/// Every call of the network into the Facebook SDK.
class IFacebookAuthenticationNetworkAdapter {
public:
    virtual ~IFacebookAuthenticationNetworkAdapter() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onGameVisibility) = 0;
    virtual void ActivateApp() = 0;
    /// None when the SDK delivered no result.
    virtual Task<std::optional<FacebookAuthenticationNetworkAdapterLoginResult>> Login(
        std::vector<std::string> permissions) = 0;
    virtual void LogOut() = 0;
    /// Empty without a token or an id.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetTokenString() const = 0;
    /// None without a token.
    virtual std::optional<std::vector<std::string>> GetUserPermissions() const = 0;
    /// None when the SDK is not ready or not logged in.
    virtual Task<std::optional<FacebookAuthenticationNetworkAdapterUserData>> RequestUserData() = 0;
    virtual Task<std::optional<FacebookAuthenticationNetworkAdapterAvatarData>> RequestUserAvatar(
        FacebookAuthenticationNetworkAvatarSize size, int customSize) = 0;
};

/// The graph request's ending for a picture of that size.
std::string AvatarSizeText(FacebookAuthenticationNetworkAvatarSize size, int customSize);

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter
