/*
 * Declares the Facebook network as the sign-in service sees it, with start-up, sign-in, sign-out
 * and user information in public and the login steps in private. Init has to complete before
 * sign-out or user information have any effect. Two flags hold the state: one for completed
 * start-up, one for the current login. Identity data is read from the storage on demand, not
 * copied into members.
 */
#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationConfigsService.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetworkStorage.h"
#include "kestrel/template/socialauthentication/facebook/IFacebookAuthenticationNetworkAdapter.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook {

/// Signs in with read permissions, keeps the user's id, name and e-mail, and downloads the picture into the avatars
/// cache. The SDK keeps the token between launches; a token of an active network that is gone starts the login during
/// start-up. The name and e-mail survive a sign-out.
class FacebookAuthenticationNetwork final : public Platform::SocialAuthentication::ISocialAuthenticationNetwork,
                                            public Owner {
public:
    using SignInResult = Platform::SocialAuthentication::SocialAuthenticationNetworkSignInResult;

    // Takes over the logger but only refers to the other four objects, which must outlive this one
    // and any fetch still running.
    FacebookAuthenticationNetwork(Logger logger, IFacebookAuthenticationNetworkStorage& storage,
        Platform::SocialAuthentication::ISocialAuthenticationConfigsService& configs,
        Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem& avatars,
        Adapter::IFacebookAuthenticationNetworkAdapter& adapter)
        : m_Logger(std::move(logger)),
          m_Storage(storage),
          m_SocialConfigsService(configs),
          m_AvatarsSystem(avatars),
          m_Adapter(adapter)
    {
    }

    std::string NetworkId() const override { return FacebookAuthenticationNetworkConstants::NetworkId; }
    std::string AnalyticsSynonym() const override { return FacebookAuthenticationNetworkConstants::AnalyticsSynonym; }
    bool Supported() const override { return true; }
    bool CanInitializeInParallel() const override { return false; }
    Task<> Init(
        Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn) override;
    bool Initialized() const override { return m_Initialized; }
    bool SignedIn() const override { return m_SignedIn; }
    // Passing false for restoring affects only the log tag; true for the first attempt allows one
    // retry when no user id arrives.
    Task<SignInResult> SignIn() override { return Login(false, true); }
    Task<> SignOut() override;
    std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> GetUserInformation() override;

private:
    Task<bool> InitializeSdk();
    void RestoreSdkLogin();
    void ReconcileUserId(const std::string& tag);
    Task<SignInResult> Login(bool restoring, bool firstAttempt);
    SignInResult ProcessLoginResult(
        const std::string& tag, const std::optional<Adapter::FacebookAuthenticationNetworkAdapterLoginResult>& result);
    // The tag is taken by value because the coroutine suspends and goes on using its parameters
    // afterwards.
    Task<SignInResult> RetryLogin(std::string tag, bool restoring);
    Task<> FetchDataAfterLogin();
    // Holds the caller up for at most the configured time, unless that is negative.
    Task<> WithinTimeLimit(Task<> fetch);
    Task<> Swallowed(Task<> fetch);
    Task<> FetchUserData();
    Task<> FetchPicture(std::string prefix);
    void RefreshPictureAtStart();
    void SignOutSteps();

    // Turns a missing id into an empty one, so callers need to test for only one case.
    std::string StoredUserId() const { return m_Storage.UserId().value_or(""); }
    FacebookAuthenticationNetworkAvatarDownloadBehaviour DownloadBehaviour() const;

    Logger m_Logger;
    IFacebookAuthenticationNetworkStorage& m_Storage;
    Platform::SocialAuthentication::ISocialAuthenticationConfigsService& m_SocialConfigsService;
    Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem& m_AvatarsSystem;
    Adapter::IFacebookAuthenticationNetworkAdapter& m_Adapter;
    // Null until Init has read it, and possibly afterwards; code that uses it falls back to
    // DefaultConfig.
    std::shared_ptr<const FacebookAuthenticationNetworkConfig> m_NetworkConfig;
    // Becomes true at the end of Init and stays false if the SDK fails to start.
    bool m_Initialized = false;
    // This class's own view of the login, which can differ from the adapter's: the SDK may hold a
    // login at launch before RestoreSdkLogin has taken it over.
    bool m_SignedIn = false;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook
