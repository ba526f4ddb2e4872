/*
 * Signs in with Apple through a callback-based manager and presents the result as coroutines. Two
 * flags are kept apart: whether the platform still holds a valid credential, and whether the
 * service counts the user as signed in. Init restores the first from the stored user id and
 * derives the second from it. SignIn takes the quick way if a credential is there and otherwise
 * runs the full login, whose answer goes through ProcessCredential or ProcessError. The manager's
 * answers arrive only while its Update is being called, so the pump has to run before anything
 * waits.
 */
#include "kestrel/template/socialauthentication/applesignin/AppleSignInAuthenticationNetwork.h"

#include "engine/device/Digests.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::AppleSignIn {
namespace {

using Hosted::SignIn::AppleCredentialState;
using Hosted::SignIn::AppleLoginOptions;

constexpr auto Tag = "[FullLogin]";
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@$?_-";
constexpr std::size_t RandomLength = 32;

// Used for the log only. With both flags set it gives "IncludeFullName, IncludeEmail", and with
// neither "None".
std::string OptionsText(int options)
{
    std::vector<std::string> names;
    if (options & static_cast<int>(AppleLoginOptions::IncludeFullName))
        names.emplace_back("IncludeFullName");
    if (options & static_cast<int>(AppleLoginOptions::IncludeEmail))
        names.emplace_back("IncludeEmail");
    return names.empty() ? "None" : Strings::Join(", ", names);
}

} // namespace

std::string NewRandomString()
{
    // Each byte below the largest multiple of the alphabet's size picks one character, so every one is as likely.
    constexpr unsigned Limit = 256 - 256 % Alphabet.size();
    std::string text;
    // With 68 characters the limit is 256 - 52 = 204, three full rounds of the alphabet. Byte 70
    // gives 70 % 68 = 2, a "C", while byte 204 is dropped, since it would give "A" a fourth
    // chance. Dropped bytes can leave a batch short, so the loop draws another.
    while (text.size() < RandomLength) {
        std::array<unsigned char, 64> bytes{};
        Engine::FillRandom(bytes);
        for (const unsigned char byte : bytes) {
            if (byte < Limit && text.size() < RandomLength)
                text.push_back(Alphabet[byte % Alphabet.size()]);
        }
    }
    return text;
}

Task<> AppleSignInAuthenticationNetwork::Init(
    Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn)
{
    m_Callbacks = callbacks;
    m_NetworkConfig = m_SocialConfigsService.GetConfig<AppleSignInAuthenticationNetworkConfig>();
    if (!m_Manager)
        throw ArgumentNullException("m_Manager");
    // Init may run again; a second subscription would pump the manager twice a frame.
    if (!m_HasUpdater) {
        m_HasUpdater = true;
        Runtime::Current().OnUpdate.Subscribe(this, [this] { m_Manager->Update(); });
    }
    m_Manager->SetCredentialsRevokedCallback([this](const std::string& result) { CredentialsRevoked(result); });
    // Needs the pump from above, or the wait inside would never end.
    co_await RefreshInternalState();
    // A user who was signed in stays so without a screen if the credential still holds. Otherwise
    // SignIn goes on to the full login. Its result is not looked at: the network counts as
    // initialized even if the login fails or is canceled.
    if (wasSignedIn) {
        if (m_InternallySignedIn)
            m_SignedIn = true;
        else
            co_await SignIn();
    } else {
        m_SignedIn = false;
    }
    m_Initialized = true;
}

// Forgets the credential's validity and the last request's nonce and state, but keeps the user id,
// email and name. m_SignedIn is left to the callers. Storage is written only if there was
// something to clear.
void AppleSignInAuthenticationNetwork::ResetInternalState()
{
    m_InternallySignedIn = false;
    if (m_Storage.CleanSomeData())
        m_Storage.SaveStorage();
}

// Asks the platform about the stored user id and sets m_InternallySignedIn by the answer. Without
// an id there is nothing to ask, and the state is reset.
Task<> AppleSignInAuthenticationNetwork::RefreshInternalState()
{
    const std::string userId = m_Storage.UserId().value_or("");
    if (userId.empty()) {
        ResetInternalState();
        co_return;
    }
    struct Answer {
        bool Finished = false;
        std::optional<AppleCredentialState> State;
        std::optional<Hosted::SignIn::AppleError> Error;
    };
    // Shared with both callbacks, so that an answer arriving after this coroutine is gone still
    // has somewhere to write.
    const auto answer = std::make_shared<Answer>();
    m_Manager->GetCredentialState(
        userId,
        [answer](AppleCredentialState state) {
            answer->State = state;
            answer->Finished = true;
        },
        [answer](std::optional<Hosted::SignIn::AppleError> error) {
            answer->Error = std::move(error);
            answer->Finished = true;
        });
    co_await Wait::Until([answer] { return answer->Finished; });
    // No state means that the error callback was the one to answer.
    if (!answer->State) {
        ResetInternalState();
        m_Logger.Error(answer->Error && !answer->Error->Text.empty() ? answer->Error->Text
                                                                     : "Unknown error while restoring state");
    } else if (*answer->State == AppleCredentialState::Authorized) {
        // Transferred is the one state that changes nothing: the flag keeps the value it had.
        m_InternallySignedIn = true;
    } else if (*answer->State != AppleCredentialState::Transferred) {
        ResetInternalState();
    }
}

void AppleSignInAuthenticationNetwork::CredentialsRevoked(const std::string& result)
{
    m_Logger.Information("Credentials revoked, result = " + result);
    ResetInternalState();
    if (m_SignedIn) {
        // Cleared before the callback, so that a listener asking SignedIn() gets the new answer. A
        // user the service already regards as signed out causes no callback.
        m_SignedIn = false;
        if (m_Callbacks)
            m_Callbacks->SuddenlySignedOut(NetworkId());
    }
}

Task<AppleSignInAuthenticationNetwork::SignInResult> AppleSignInAuthenticationNetwork::SignIn()
{
    // A quick attempt that fails is not reported; the full login follows and decides the result.
    if (m_InternallySignedIn) {
        SignInResult quick = co_await QuickSignIn();
        if (quick.Status == Platform::SocialAuthentication::SocialAuthenticationActionStatus::Successful)
            co_return quick;
    }
    co_return co_await FullLogin();
}

// Checks the credential anew instead of relying on the flag, as it may have lapsed since. No
// screen is shown.
Task<AppleSignInAuthenticationNetwork::SignInResult> AppleSignInAuthenticationNetwork::QuickSignIn()
{
    co_await RefreshInternalState();
    if (!m_InternallySignedIn)
        co_return SignInResult::Failed("Fake login failed");
    m_SignedIn = true;
    co_return SignInResult::Successful();
}

Task<AppleSignInAuthenticationNetwork::SignInResult> AppleSignInAuthenticationNetwork::FullLogin()
{
    m_Logger.Information(std::string(Tag) + " Performing login");
    // Set before the outcome is known, so it stays true even after a canceled login.
    m_Storage.SetLoggedInOnce(true);
    m_Storage.SetLastNonce(NewRandomString());
    m_Storage.SetLastRandomState(NewRandomString());
    // Saved before the request goes out, so the values that the answer is compared with are
    // already stored.
    m_Storage.SaveStorage();

    // Without a config neither the email nor the name is requested.
    int options = static_cast<int>(AppleLoginOptions::None);
    if (m_NetworkConfig && m_NetworkConfig->RequestUserEmail)
        options |= static_cast<int>(AppleLoginOptions::IncludeEmail);
    if (m_NetworkConfig && m_NetworkConfig->RequestUserFullName)
        options |= static_cast<int>(AppleLoginOptions::IncludeFullName);
    m_Logger.Information("{0} Login options: {1}", Tag, OptionsText(options));

    struct Answer {
        bool Finished = false;
        std::optional<Hosted::SignIn::AppleCredential> Credential;
        std::optional<Hosted::SignIn::AppleError> Error;
    };
    const auto answer = std::make_shared<Answer>();
    m_Manager->LoginWithAppleId(
        options, m_Storage.LastNonce().value_or(""), m_Storage.LastRandomState().value_or(""),
        [answer](Hosted::SignIn::AppleCredential credential) {
            answer->Credential = std::move(credential);
            answer->Finished = true;
        },
        [answer](std::optional<Hosted::SignIn::AppleError> error) {
            answer->Error = std::move(error);
            answer->Finished = true;
        });
    co_await Wait::Until([answer] { return answer->Finished; });
    const auto result = answer->Credential ? ProcessCredential(*answer->Credential) : ProcessError(answer->Error);
    // The fallback is for a login that ended with neither a credential nor an error, where
    // ProcessError returns nullopt.
    co_return result.value_or(SignInResult::Failed("Login failed for unknown reason"));
}

std::optional<AppleSignInAuthenticationNetwork::SignInResult> AppleSignInAuthenticationNetwork::ProcessCredential(
    const Hosted::SignIn::AppleCredential& credential)
{
    const std::string stored = m_Storage.LastRandomState().value_or("");
    // The state sent with the request has to come back unchanged; otherwise the answer belongs to
    // another request and is refused. The check applies to Apple id credentials only.
    if (credential.IsAppleId && credential.State != stored) {
        m_Logger.Warning(std::string(Tag) + " RandomState mismatch: " + stored + " != " + credential.State);
        m_Logger.Error(std::string(Tag) + " RandomState mismatch");
        ResetInternalState();
        m_SignedIn = false;
        return SignInResult::Failed("RandomState mismatch");
    }
    m_Logger.Information(std::string(Tag) + " Login success");
    m_InternallySignedIn = true;
    m_SignedIn = true;
    m_Storage.SetUserId(credential.User);
    if (credential.IsAppleId) {
        // Apple hands over the email and name at the first authorization only, so empty values
        // must not overwrite the stored ones. An exception here is logged and the sign-in still
        // succeeds, with the user id already set.
        try {
            if (!credential.Email.empty())
                m_Storage.SetEmail(credential.Email);
            if (credential.FullName) {
                if (std::string name = Hosted::SignIn::FormatAppleName(*credential.FullName); !name.empty())
                    m_Storage.SetFullName(std::move(name));
            }
            m_Logger.Information(std::string(Tag) + " User data parsed");
        } catch (const std::exception& error) {
            m_Logger.Error(error, std::string(Tag) + " Error while parsing credentials: " + error.what());
        }
    }
    m_Storage.SaveStorage();
    return SignInResult::Successful();
}

// Clears both flags whatever the error was. A cancellation, code 1001, is reported as such and not
// logged as an error.
std::optional<AppleSignInAuthenticationNetwork::SignInResult> AppleSignInAuthenticationNetwork::ProcessError(
    const std::optional<Hosted::SignIn::AppleError>& error)
{
    ResetInternalState();
    m_SignedIn = false;
    if (!error)
        return std::nullopt;
    if (error->Code == AppleSignInAuthenticationNetworkConstants::AuthCanceledErrorCode)
        return SignInResult::Canceled();
    m_Logger.Error(std::string(Tag) + " " + error->Text);
    return SignInResult::Failed(error->Text.empty() ? "AppleError is null" : error->Text);
}

std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> AppleSignInAuthenticationNetwork::
    GetUserInformation()
{
    // The stored data outlives a sign-out, so these flags decide whether it is handed out. During
    // Init the answer is still nullopt, even if the sign-in has already gone through.
    if (!m_Initialized || !m_SignedIn)
        return std::nullopt;
    return Platform::SocialAuthentication::SocialAuthenticationUserInfo{
        .UserId = m_Storage.UserId(), .Name = m_Storage.FullName(), .Email = m_Storage.Email()};
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::AppleSignIn
