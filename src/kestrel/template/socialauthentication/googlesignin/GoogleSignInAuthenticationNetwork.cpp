/*
 * Carries a Google sign-in from the SDK through the adapter to the network and its storage. The
 * adapter turns users, cancellations and standard exceptions into one Response; the network checks
 * it and records a sign-in only for a user with an id. Init has to come before SignIn, since it
 * gives the SDK its client id and request flags. ToConfig supplies these from the asset and the
 * settings, choosing by build type.
 */
#include "kestrel/template/socialauthentication/googlesignin/GoogleSignInAuthenticationNetwork.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::GoogleSignIn {
namespace {

using Hosted::SignIn::GoogleSignInException;
using Hosted::SignIn::GoogleSignInStatusCode;
using Response = Adapter::GoogleSignInAuthenticationNetworkAdapterLoginResponse;

std::string Prefixed(std::string_view text)
{
    return std::string(Adapter::GoogleSignInAuthenticationNetworkAdapter::LogTag) + " " + std::string(text);
}

} // namespace

// Tests in the same order as the network's SignIn: an error wins over a cancellation, and the user
// fields are shown when neither is set.
std::string Response::ToString() const
{
    if (!Error.empty())
        return "[Error = " + Error + "]";
    if (Canceled)
        return "[Canceled]";
    return "[UserId = " + UserId + ", FullName = " + FullName + ", Email = " + Email + "]";
}

Platform::SocialAuthentication::SocialAuthenticationConfigPtr GoogleSignInAuthenticationNetworkConfigAsset::ToConfig()
    const
{
    const bool development = AppInfo::IsDevelopment();
    // The iOS flag goes first and the profile flag precedes the e-mail flag. All three are bools,
    // so the compiler would accept them swapped.
    return std::make_shared<const GoogleSignInAuthenticationNetworkConfig>(m_EnabledForIos,
        Settings::Get("GOOGLE_WEB_CLIENT_ID", development ? m_DevelopmentWebClientId : m_ProductionWebClientId),
        Settings::Get("GOOGLE_CLIENT_SECRET", development ? m_DevelopmentClientSecret : m_ProductionClientSecret),
        m_RequestProfile, m_RequestEmail);
}

// The id token and the auth code are requested whatever the config says; the e-mail and the
// profile follow its flags.
void Adapter::GoogleSignInAuthenticationNetworkAdapter::SetupConfig(
    GoogleSignInAuthenticationNetworkAdapterConfig config)
{
    // The client secret stays here: the SDK needs none.
    m_Sdk.SetConfiguration({.WebClientId = config.WebClientId,
        .RequestIdToken = true,
        .RequestAuthCode = true,
        .RequestEmail = config.RequestEmail,
        .RequestProfile = config.RequestProfile});
}

// Standard exceptions and cancellations end as a Response and do not reach the caller, and the
// returned optional is never none.
Task<std::optional<Response>> Adapter::GoogleSignInAuthenticationNetworkAdapter::SignIn()
{
    try {
        const auto user = co_await m_Sdk.SignIn();
        if (!user) {
            const std::string error = Prefixed("Login returned null result");
            m_Logger.Error(error);
            co_return Response::Failure(error);
        }
        Response answer = Response::User(user->UserId, user->DisplayName, user->Email);
        m_Logger.Information(Prefixed("Login result: {0}"), answer.ToString());
        co_return answer;
    } catch (const GoogleSignInException& error) {
        // A cancellation can arrive as a status of this exception; it is logged as information and
        // not as an error.
        if (error.Status == GoogleSignInStatusCode::Canceled) {
            m_Logger.Information(Prefixed("SignIn: cancelled"));
            co_return Response::Cancel();
        }
        // The returned text names the status alone, while the log line adds the exception's own
        // message.
        const std::string message = Format("SignIn failed with status [{0}]", EnumName(error.Status));
        m_Logger.Error(error, Prefixed(message) + ": " + error.what());
        co_return Response::Failure(Prefixed(message));
    } catch (const std::exception& error) {
        m_Logger.Error(error, Prefixed("SignIn failed: ") + error.what());
        co_return Response::Failure(Prefixed("SignIn failed: ") + error.what());
    } catch (const OperationCanceled&) {
        m_Logger.Information(Prefixed("SignIn: canceled by user"));
    }
    co_return Response::Cancel();
}

// Logs a standard exception and swallows it, so the network's SignOut goes on to clear its own
// state.
void Adapter::GoogleSignInAuthenticationNetworkAdapter::SignOut()
{
    try {
        m_Sdk.SignOut();
    } catch (const std::exception& error) {
        m_Logger.Error(error, Prefixed("SignOut failed: ") + error.what());
    }
}

// The unnamed parameter is the iOS flag, which has no effect here.
std::unique_ptr<Adapter::IGoogleSignInAuthenticationNetworkAdapter> Adapter::
    GoogleSignInAuthenticationNetworkAdapterFactory::CreateAdapter(Logger logger, bool) const
{
    return std::make_unique<GoogleSignInAuthenticationNetworkAdapter>(std::move(logger), m_Sdk);
}

// Initialisers run in the order of the fields in the class: the config is read before the factory
// call, and m_OwnAdapter is filled before m_Adapter is bound to it. A null config is accepted here
// and counts as no iOS support. The factory gets m_Logger because the logger parameter has already
// been moved from.
GoogleSignInAuthenticationNetwork::GoogleSignInAuthenticationNetwork(Logger logger,
    IGoogleSignInAuthenticationNetworkStorage& storage,
    Platform::SocialAuthentication::ISocialAuthenticationConfigsService& configs,
    const Adapter::GoogleSignInAuthenticationNetworkAdapterFactory& factory,
    Adapter::IGoogleSignInAuthenticationNetworkAdapter* adapter)
    : m_Logger(std::move(logger)),
      m_Storage(storage),
      m_NetworkConfig(configs.GetConfig<GoogleSignInAuthenticationNetworkConfig>()),
      m_OwnAdapter(adapter ? nullptr : factory.CreateAdapter(m_Logger, m_NetworkConfig && m_NetworkConfig->SupportIos)),
      m_Adapter(adapter ? *adapter : *m_OwnAdapter)
{
}

// Not a coroutine: without a config it throws straight from the call, and otherwise its work is
// done when the empty task is returned.
Task<> GoogleSignInAuthenticationNetwork::Init(
    Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks*, bool wasSignedIn)
{
    if (!m_NetworkConfig)
        throw ArgumentNullException("m_NetworkConfig");
    m_Adapter.SetupConfig({.WebClientId = m_NetworkConfig->WebClientId,
        .ClientSecret = m_NetworkConfig->ClientSecret,
        .RequestProfile = m_NetworkConfig->RequestProfile,
        .RequestEmail = m_NetworkConfig->RequestEmail});
    m_SignedIn = wasSignedIn;
    // ClearStorage tells whether an id was dropped, so nothing is saved when there was none.
    if (!wasSignedIn && m_Storage.ClearStorage())
        m_Storage.SaveStorage();
    m_Initialized = true;
    return {};
}

// A failed or cancelled attempt leaves the flag and the storage untouched, so a player who was
// signed in stays so.
Task<GoogleSignInAuthenticationNetwork::SignInResult> GoogleSignInAuthenticationNetwork::SignIn()
{
    namespace Errors = GoogleSignInAuthenticationNetworkConstants::Errors;
    const auto answer = co_await m_Adapter.SignIn();
    if (!answer)
        co_return SignInResult::Failed(Errors::SignInResultIsNull);
    if (!answer->Error.empty())
        co_return SignInResult::Failed(answer->Error);
    if (answer->Canceled)
        co_return SignInResult::Canceled();
    // The adapter passes on an empty id as a normal user, so it is refused here before anything is
    // stored.
    if (answer->UserId.empty()) {
        m_Logger.Error(Errors::NullUserId);
        co_return SignInResult::Failed(Errors::NullUserId);
    }
    m_SignedIn = true;
    m_Storage.SetUserId(answer->UserId);
    m_Storage.SetFullName(answer->FullName);
    m_Storage.SetEmail(answer->Email);
    m_Storage.SaveStorage();
    co_return SignInResult::Successful();
}

Task<> GoogleSignInAuthenticationNetwork::SignOut()
{
    m_Adapter.SignOut();
    if (m_Storage.ClearStorage())
        m_Storage.SaveStorage();
    m_SignedIn = false;
    return {};
}

// Always returns a value. After a sign-out its user id is none, while the name and the e-mail are
// still those last stored.
std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> GoogleSignInAuthenticationNetwork::
    GetUserInformation()
{
    return Platform::SocialAuthentication::SocialAuthenticationUserInfo{
        .UserId = m_Storage.UserId(), .Name = m_Storage.FullName(), .Email = m_Storage.Email()};
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::GoogleSignIn
