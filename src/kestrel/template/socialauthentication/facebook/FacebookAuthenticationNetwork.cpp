/*
 * Runs the Facebook sign-in on top of the SDK adapter and keeps the storage and the avatars cache
 * in step with it. Start-up brings up the SDK, takes over a login it still holds, then settles any
 * difference from the caller's record of the last session. Restored and user-started logins share
 * one path: request permissions, store the id, then fetch name, e-mail and picture. A login counts
 * only with a user id; an empty one leads to a sign-out and a single second attempt. Later steps
 * rely on the signed-in flag, which the sign-out clears.
 */
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetwork.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook {
namespace {

using Platform::SocialAuthentication::SocialAuthenticationActionStatus;
namespace DefaultConfig = FacebookAuthenticationNetworkGeneralConstants::DefaultConfig;

constexpr auto RestoreTag = "[RestoreSignIn]";
constexpr auto SignInTag = "[SignIn]";
constexpr auto DirectCallTag = "[DirectCall]";
// Pause between the sign-out and the second login, in seconds.
constexpr double RetryDelaySeconds = 0.5;

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

Task<> FacebookAuthenticationNetwork::Init(
    Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks*, bool wasSignedIn)
{
    // The configuration is read first because the login, the time limits and the picture settings
    // below all use it.
    m_NetworkConfig = m_SocialConfigsService.GetConfig<FacebookAuthenticationNetworkConfig>();
    // If the SDK does not start, the network stays uninitialized and nothing below runs.
    if (!co_await InitializeSdk())
        co_return;
    m_Adapter.ActivateApp();
    RestoreSdkLogin();
    // The caller's record decides when it differs from the SDK. Recorded as signed in but no SDK
    // login: log in again. Not recorded but the SDK still has a login: sign out. If both agree,
    // nothing happens. SignOutSteps is called directly because SignOut does nothing until
    // m_Initialized is set.
    if (wasSignedIn && !m_SignedIn)
        co_await Login(true, true);
    else if (!wasSignedIn && m_SignedIn)
        SignOutSteps();
    // Reached even if the restoring login failed; the network is then initialized but signed out.
    m_Initialized = true;
}

Task<bool> FacebookAuthenticationNetwork::InitializeSdk()
{
    if (m_Adapter.IsInitialized())
        co_return true;
    // The flag is shared by the callback and the wait, so it stays valid for whichever of them
    // lasts longer.
    const auto finished = std::make_shared<bool>(false);
    // The SDK's own screens cover the game, and game time stands still behind them.
    m_Adapter.Init([finished] { *finished = true; }, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    co_await Wait::Until([finished] { return *finished; });
    // The callback reports only that the SDK has finished, so success is asked for separately.
    if (!m_Adapter.IsInitialized()) {
        m_Logger.Error("Failed to Initialize the Facebook SDK");
        co_return false;
    }
    co_return true;
}

void FacebookAuthenticationNetwork::RestoreSdkLogin()
{
    if (!m_Adapter.IsLoggedIn())
        return;
    // Set before the id is checked, because SignOutSteps returns at once while this is false and
    // would leave the SDK logged in.
    m_SignedIn = true;
    ReconcileUserId(DirectCallTag);
    if (!StoredUserId().empty()) {
        RefreshPictureAtStart();
    } else {
        m_Logger.Error(
            std::string(RestoreTag) + " We've detected that the network UserId is empty on restoration, signing out");
        SignOutSteps();
    }
}

// The id from the SDK wins over the stored one: with "100" stored and "200" from the SDK, "200" is
// saved. An empty id from the SDK leaves the stored one alone. A standard exception is logged and
// goes no further, so the caller has to check the stored id itself.
void FacebookAuthenticationNetwork::ReconcileUserId(const std::string& tag)
{
    try {
        const std::string fromToken = m_Adapter.GetUserId();
        if (!fromToken.empty() && fromToken != StoredUserId()) {
            m_Logger.Warning("UserId mismatch, updating");
            m_Storage.SetUserId(fromToken);
            m_Storage.SaveStorage();
        }
    } catch (const std::exception& error) {
        m_Logger.Error(error, tag + " Exception while actualizing user data from token: " + error.what());
    }
}

// Uses an existing SDK login if there is one and otherwise asks for one. The firstAttempt flag
// bounds the recursion through RetryLogin: the first pass has true, the second false, and there is
// no third.
Task<FacebookAuthenticationNetwork::SignInResult> FacebookAuthenticationNetwork::Login(
    bool restoring, bool firstAttempt)
{
    const std::string tag = restoring ? RestoreTag : SignInTag;
    m_Logger.Information(tag + " Performing login, first attempt: " + TrueOrFalse(firstAttempt));
    if (m_Adapter.IsLoggedIn()) {
        m_SignedIn = true;
        ReconcileUserId(tag);
    } else {
        // The default list stands in only when the configuration or its list is absent; a list
        // that is present but empty is used as it is.
        const std::vector<std::string> permissions = m_NetworkConfig && m_NetworkConfig->Permissions
            ? *m_NetworkConfig->Permissions
            : DefaultConfig::PermissionsList;
        m_Logger.Information(tag + " Requesting permissions: " + Strings::Join(", ", permissions));
        m_Storage.SetRequestedPermissions(permissions);
        m_Storage.SaveStorage();
        const auto answer = co_await m_Adapter.Login(permissions);
        SignInResult result = ProcessLoginResult(tag, answer);
        // A cancelled or failed login ends here without a retry; the second attempt is for logins
        // that succeed without an id.
        if (result.Status != SocialAuthenticationActionStatus::Successful) {
            m_Storage.CleanStorage();
            m_Storage.SaveStorage();
            co_return result;
        }
    }
    if (StoredUserId().empty()) {
        if (firstAttempt)
            co_return co_await RetryLogin(tag, restoring);
        // A sign-in without an identity is no sign-in.
        m_Logger.Error(tag + " The network UserId is still empty after the second login, signing out");
        SignOutSteps();
        co_return SignInResult::Failed("Network UserId is empty");
    }
    co_await FetchDataAfterLogin();
    co_return SignInResult::Successful();
}

FacebookAuthenticationNetwork::SignInResult FacebookAuthenticationNetwork::ProcessLoginResult(
    const std::string& tag, const std::optional<Adapter::FacebookAuthenticationNetworkAdapterLoginResult>& result)
{
    // The SDK's login state decides the outcome, and the answer serves only to explain a failure.
    // A missing answer is therefore no error if the SDK is logged in.
    if (!m_Adapter.IsLoggedIn()) {
        m_SignedIn = false;
        if (!result) {
            m_Logger.Error(tag + " Unknown Error");
            return SignInResult::Failed("Unknown Error");
        }
        if (result->Cancelled) {
            m_Logger.Warning(tag + " Canceled by user");
            return SignInResult::Canceled();
        }
        m_Logger.Error(tag + " Error: " + result->Error);
        return SignInResult::Failed(result->Error);
    }
    m_Logger.Information(tag + " Login to Facebook successful");
    m_SignedIn = true;
    // An exception here does not fail the login; the caller's check for an empty stored id comes
    // next.
    try {
        const std::string userId = m_Adapter.GetUserId();
        const auto permissions = m_Adapter.GetUserPermissions().value_or(std::vector<std::string>{});
        m_Logger.Information("User id: " + userId + ", Allowed permissions: " + Strings::Join(", ", permissions));
        m_Storage.SetUserId(userId);
        m_Storage.SaveStorage();
    } catch (const std::exception& error) {
        m_Logger.Error(error, tag + " Exception while parsing login data: " + error.what());
    }
    return SignInResult::Successful();
}

Task<FacebookAuthenticationNetwork::SignInResult> FacebookAuthenticationNetwork::RetryLogin(
    std::string tag, bool restoring)
{
    m_Logger.Error(tag + " We've detected that network UserId is empty, trying to sign out and login one more time");
    // Ends the SDK login as well, since otherwise the second pass would find it and skip the
    // request for a new one.
    SignOutSteps();
    co_await Wait::Seconds(RetryDelaySeconds);
    co_return co_await Login(restoring, false);
}

Task<> FacebookAuthenticationNetwork::FetchDataAfterLogin()
{
    // The fetches run one after the other, each with its own limit: with a limit of 5 seconds the
    // login can wait about 10.
    co_await WithinTimeLimit(FetchUserData());
    co_await WithinTimeLimit(FetchPicture("L"));
}

Task<> FacebookAuthenticationNetwork::WithinTimeLimit(Task<> fetch)
{
    const float limit = m_NetworkConfig ? m_NetworkConfig->RequestTimeout : DefaultConfig::RequestTimeout;
    // A negative value means no limit; zero still goes through the timeout.
    if (limit < 0) {
        co_await fetch;
        co_return;
    }
    // A fetch that loses the race runs on, and still writes what it gets.
    co_await AwaitersUtils::TaskWithTimeout(Swallowed(fetch), limit);
}

Task<> FacebookAuthenticationNetwork::Swallowed(Task<> fetch)
{
    try {
        co_await fetch;
    } catch (const std::exception&) {
        // The fetch has logged its own error; the sign-in does not depend on it.
    }
}

Task<> FacebookAuthenticationNetwork::FetchUserData()
{
    if (!m_SignedIn)
        co_return;
    m_Logger.Information("Fetching user data");
    const auto data = co_await m_Adapter.RequestUserData();
    if (data) {
        m_Storage.SetEmail(data->Email);
        m_Storage.SetName(data->Name);
        m_Storage.SaveStorage();
    }
}

// The prefix only marks the log line: "L" after a login, "I" at start-up.
Task<> FacebookAuthenticationNetwork::FetchPicture(std::string prefix)
{
    if (!m_SignedIn)
        co_return;
    const auto size = m_NetworkConfig ? m_NetworkConfig->AvatarSize : DefaultConfig::AvatarSize;
    // The custom size counts only when the configuration selects Custom. With 300 configured,
    // Custom requests 300 and any other choice passes 0.
    const int customSize = size == FacebookAuthenticationNetworkAvatarSize::Custom && m_NetworkConfig
        ? m_NetworkConfig->CustomAvatarSize
        : 0;
    m_Logger.Information(
        "{0}-Fetching user avatar with size: {1} and custom size: {2}", prefix, EnumName(size), customSize);
    const auto data = co_await m_Adapter.RequestUserAvatar(size, customSize);
    if (data && data->Avatar) {
        const std::string userId = StoredUserId();
        // The old picture is removed only once a new one has arrived, so an empty answer leaves
        // the cached one in place.
        if (m_AvatarsSystem.HasTexture(NetworkId(), userId))
            m_AvatarsSystem.RemoveTexture(NetworkId(), userId);
        m_AvatarsSystem.AddTexture(NetworkId(), userId, *data->Avatar);
    }
}

void FacebookAuthenticationNetwork::RefreshPictureAtStart()
{
    const std::string userId = StoredUserId();
    // Downloads at each launch if so configured, otherwise only when the cache has no picture for
    // this user. The task is not awaited, so start-up does not wait for the picture.
    if (!userId.empty()
        && (DownloadBehaviour() == FacebookAuthenticationNetworkAvatarDownloadBehaviour::EveryGameLaunch
            || !m_AvatarsSystem.HasTexture(NetworkId(), userId)))
        WithinTimeLimit(FetchPicture("I"));
}

FacebookAuthenticationNetworkAvatarDownloadBehaviour FacebookAuthenticationNetwork::DownloadBehaviour() const
{
    return m_NetworkConfig ? m_NetworkConfig->AvatarDownloadBehaviour : DefaultConfig::AvatarDownloadBehaviour;
}

// Does nothing when already signed out, so repeated calls are harmless. If the SDK has lost its
// login by itself, only the flag is cleared, and storage and picture stay.
void FacebookAuthenticationNetwork::SignOutSteps()
{
    if (!m_SignedIn)
        return;
    m_Logger.Information("Signing out");
    if (m_Adapter.IsLoggedIn()) {
        m_Adapter.LogOut();
        // The picture has to go before the storage is cleaned, because its cache key is the stored
        // user id.
        if (DownloadBehaviour() == FacebookAuthenticationNetworkAvatarDownloadBehaviour::EveryFacebookSignIn)
            m_AvatarsSystem.RemoveTexture(NetworkId(), StoredUserId());
        m_Storage.CleanStorage();
        m_Storage.SaveStorage();
    }
    m_SignedIn = false;
}

Task<> FacebookAuthenticationNetwork::SignOut()
{
    // Ignored until Init has completed.
    if (m_Initialized)
        SignOutSteps();
    return {};
}

std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> FacebookAuthenticationNetwork::
    GetUserInformation()
{
    if (!m_Initialized || !m_SignedIn)
        return std::nullopt;
    return Platform::SocialAuthentication::SocialAuthenticationUserInfo{
        .UserId = m_Storage.UserId(), .Name = m_Storage.Name(), .Email = m_Storage.Email()};
}

// Builds the permission list: one default set, unless defaults are ignored, followed by the
// additional ones without duplicates. With the public profile as default, additional entries of
// "email", "email" and the public profile again give two permissions, the profile and "email".
Platform::SocialAuthentication::SocialAuthenticationConfigPtr FacebookAuthenticationNetworkConfigAsset::ToConfig() const
{
    std::vector<std::string> permissions;
    if (!m_IgnoreDefaultPermissions) {
        namespace Permissions = FacebookAuthenticationNetworkGeneralConstants::Permissions;
        if (m_UseGamingDefaultPermissions)
            permissions = {Permissions::GamingProfile, Permissions::GamingUserPicture};
        else
            permissions = {Permissions::PublicProfile};
    }
    if (m_RequestedAdditionalPermissions) {
        for (const std::string& permission : *m_RequestedAdditionalPermissions) {
            if (std::ranges::count(permissions, permission) == 0)
                permissions.push_back(permission);
        }
    }
    return std::make_shared<const FacebookAuthenticationNetworkConfig>(
        permissions, m_AvatarSize, m_CustomAvatarSize, m_AvatarDownloadBehaviour, m_RequestTimeout);
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::Facebook
