/*
 * Forwards the simple calls straight to the Facebook SDK and declares the asynchronous ones that
 * wait for its callbacks. It keeps no sign-in state of its own, so the answers about
 * initialisation and login are whatever the SDK reports at that moment.
 */
#pragma once

#include "hosted/signin/IFacebookSdk.h"
#include "kestrel/template/socialauthentication/facebook/IFacebookAuthenticationNetworkAdapter.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter {

/// The adapter over the SDK. Its waits for the SDK's callbacks have no time limit.
class FacebookAuthenticationNetworkAdapter final : public IFacebookAuthenticationNetworkAdapter, public Owner {
public:
    // Keeps a reference to the SDK, which therefore has to outlive the adapter.
    FacebookAuthenticationNetworkAdapter(Logger logger, Hosted::SignIn::IFacebookSdk& sdk)
        : m_Logger(std::move(logger)), m_Sdk(sdk)
    {
    }

    bool IsInitialized() const override { return m_Sdk.IsInitialized(); }
    bool IsLoggedIn() const override { return m_Sdk.IsLoggedIn(); }
    // Both callbacks are moved on to the SDK; the adapter keeps no copy and does not wait for
    // them.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameVisibility) override
    {
        m_Sdk.Init(std::move(onInitComplete), std::move(onGameVisibility));
    }
    void ActivateApp() override { m_Sdk.ActivateApp(); }
    Task<std::optional<FacebookAuthenticationNetworkAdapterLoginResult>> Login(
        std::vector<std::string> permissions) override;
    void LogOut() override { m_Sdk.LogOut(); }
    std::string GetUserId() const override;
    std::string GetTokenString() const override;
    std::optional<std::vector<std::string>> GetUserPermissions() const override;
    Task<std::optional<FacebookAuthenticationNetworkAdapterUserData>> RequestUserData() override;
    Task<std::optional<FacebookAuthenticationNetworkAdapterAvatarData>> RequestUserAvatar(
        FacebookAuthenticationNetworkAvatarSize size, int customSize) override;

private:
    // Copied into the callback of RequestUserData, so that callback holds no pointer to the
    // adapter.
    Logger m_Logger;
    Hosted::SignIn::IFacebookSdk& m_Sdk;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook::Adapter
