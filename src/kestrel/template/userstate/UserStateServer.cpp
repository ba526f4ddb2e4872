/*
 * Trades a game-state id, with network sign-in data if there is any, for a token and the id of the
 * state to use, then signs in to the backend with that token. The public authorising calls meet in
 * Authorize, which builds the body with RequestData, posts it through Send and passes the token to
 * the proxy. The two ids are stored only after the sign-in has succeeded, so a failure before that
 * leaves the stored ones unchanged. Init has to run first, as it checks the secrets and sets the
 * endpoint and timeout.
 */
#include "kestrel/template/userstate/UserStateServer.h"

#include "engine/core/Random.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Http.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"

namespace Kestrel::Template::UserState {
namespace {

namespace Errors = UserStateServerConstants::Errors;
using Hosted::Backend::BackendAuth;

/// The backend's authentication; each of its lines is tagged.
class UserStateServerFirebaseProxy final : public Owner, public IUserStateServerProxy {
public:
    explicit UserStateServerFirebaseProxy(Logger logger) : m_Logger(std::move(logger)) {}

    void ValidateAuthorization(bool hasServerId) override
    {
        // The backend can still have a user signed in when the game's own record of it is gone;
        // signing out brings the two back in step.
        if (!hasServerId && BackendAuth::Current().CurrentUser()) {
            m_Logger.Warning("[FirebaseProxy] Firebase user is logged in but the game hasn't recorded the server user. "
                             "Logging out.");
            BackendAuth::Current().SignOut();
        }
    }

    bool IsAuthorized(const std::string& serverUserId) override
    {
        const auto user = BackendAuth::Current().CurrentUser();
        // Both sides must agree: a stored id without a signed-in user, or with a different one,
        // doesn't count as authorised.
        return !serverUserId.empty() && user && user->UserId == serverUserId;
    }

    Task<UserStateServerProxyAuthResponse> Authorize(std::string token) override
    {
        // The previous user goes first, so a sign-in that fails leaves nobody signed in and
        // IsAuthorized then answers false.
        Logout();
        std::optional<Hosted::Backend::BackendUser> user;
        try {
            user = co_await BackendAuth::Current().SignInWithCustomToken(std::move(token));
        } catch (const std::exception& error) {
            m_Logger.Error(error, Format("[FirebaseProxy] Exception during SignIn: {0}", error.what()));
            co_return UserStateServerProxyAuthResponse{{}, error.what()};
        }
        if (user->UserId.empty()) {
            m_Logger.Error("[FirebaseProxy] No user is returned after signing in");
            co_return UserStateServerProxyAuthResponse{{}, std::string(Errors::InternalSignInNoUser)};
        }
        co_return UserStateServerProxyAuthResponse{user->UserId, {}};
    }

    void Logout() override
    {
        if (BackendAuth::Current().CurrentUser())
            BackendAuth::Current().SignOut();
    }

private:
    Logger m_Logger;
};

// Limits text that is put into a returned error: a body of 5000 characters gives its first 200, a
// shorter one comes back whole.
std::string Cut(std::string_view text)
{
    return std::string(text.substr(0, 200));
}

} // namespace

// Tells whether there was anything to clear, and leaves the saving to the caller.
bool UserStateServerStorage::CleanStorage()
{
    if (ServerId.value_or("").empty() && GameStateId.value_or("").empty())
        return false;
    ServerId.reset();
    GameStateId.reset();
    return true;
}

// A proxy passed in is used but not owned and must outlive the server; with null, the server makes
// and owns the Firebase one.
UserStateServer::UserStateServer(Logger logger, std::shared_ptr<UserStateServerStorage> storage,
    UserStateServerSettings settings, UserData::IUserModelData& user, IUserStateServerProxy* proxy)
    : m_Logger(std::move(logger)),
      m_Storage(std::move(storage)),
      m_Settings(std::move(settings)),
      m_User(user),
      m_DefaultProxy(proxy ? nullptr : std::make_unique<UserStateServerFirebaseProxy>(m_Logger)),
      m_Proxy(proxy ? proxy : m_DefaultProxy.get())
{
}

void UserStateServer::Init()
{
    if (m_Settings.RequestPassword.empty())
        throw ArgumentNullException("RequestPassword");
    if (m_Settings.Salt.empty())
        throw ArgumentNullException("Salt");
    // RequestData draws a random index below the number of these values, so at least one is
    // needed.
    if (m_Settings.CryptValues.empty())
        throw ArgumentException("CryptValues are null or empty.");
    if (m_Settings.CryptValues.size() > UserStateServerConstants::MaxCryptValuesCount)
        throw ArgumentException(
            Format("{0} can contain up to {1} values", "CryptValues", UserStateServerConstants::MaxCryptValuesCount));
    if (m_Settings.CryptNoParams.empty())
        throw ArgumentNullException("CryptNoParams");
    // Overwrites endpoint and timeout, so OverrideEndpoints takes effect only when called after
    // Init.
    m_Endpoint = AppInfo::IsDevelopment() ? m_Settings.DevelopmentServerEndpoint : m_Settings.ProductionServerEndpoint;
    m_Timeout = m_Settings.ServerEndpointTimeout;
    m_Proxy->ValidateAuthorization(!m_Storage->ServerId.value_or("").empty());
}

void UserStateServer::OverrideEndpoints(std::string production, std::string development, float timeout)
{
    m_Endpoint = AppInfo::IsDevelopment() ? std::move(development) : std::move(production);
    m_Timeout = timeout;
    // An empty endpoint is logged and kept, not thrown on; NoEndpoint then turns away the requests
    // that need it.
    if (m_Endpoint.empty())
        m_Logger.Error("Endpoint is null or empty.");
}

// A stored id wins; with none, or an empty one, the local user's own id stands in. The result
// therefore doesn't show whether the server gave it, which is what HoldsServerState tells.
std::string UserStateServer::GameStateId() const
{
    const std::string stored = m_Storage->GameStateId.value_or("");
    return stored.empty() ? m_User.UserId() : stored;
}

bool UserStateServer::HoldsServerState() const
{
    return !m_Storage->ServerId.value_or("").empty() || !m_Storage->GameStateId.value_or("").empty();
}

bool UserStateServer::IsAuthorized()
{
    return m_Proxy->IsAuthorized(m_Storage->ServerId.value_or(""));
}

void UserStateServer::Logout()
{
    m_Proxy->Logout();
    // Saves and raises the event only if an id was there, so a second logout is silent. By then
    // the storage is empty, and the event carries the local user's id.
    if (m_Storage->CleanStorage()) {
        m_Storage->SaveStorage();
        GameStateIdModified.SafeInvoke(GameStateId());
    }
}

// Gives the failure to return, or nothing when a request can be made.
std::optional<UserStateServerAuthResult> UserStateServer::NoEndpoint() const
{
    if (!m_Endpoint.empty())
        return std::nullopt;
    m_Logger.Error("Endpoint is not set. Cannot authorize user.");
    return UserStateServerAuthResult::Failure(std::string(Errors::NoEndpoint));
}

Task<UserStateServerAuthResult> UserStateServer::AuthorizeWithoutNetwork()
{
    // Asked before the endpoint check: a device that is already authorised succeeds without a
    // request, even with no endpoint set.
    if (IsAuthorized()) {
        m_Logger.Information("AuthorizeWithoutNetwork: User is already authorized with game state = " + GameStateId());
        return TaskFromResult(
            UserStateServerAuthResult{UserStateServerAuthStatus::Success, GameStateId(), GameStateId(), {}});
    }
    if (auto refusal = NoEndpoint())
        return TaskFromResult(*refusal);
    return Authorize(GameStateId(), {}, {});
}

// Always asks the server, even when authorised, because the present sign-in says nothing about
// another state.
Task<UserStateServerAuthResult> UserStateServer::AuthorizeCustomStateIdWithoutNetwork(std::string customStateId)
{
    if (auto refusal = NoEndpoint())
        return TaskFromResult(*refusal);
    return Authorize(std::move(customStateId), {}, {});
}

Task<UserStateServerAuthResult> UserStateServer::AuthorizeNewNetwork(
    std::map<std::string, std::string> signInData, std::string newNetwork)
{
    if (auto refusal = NoEndpoint())
        return TaskFromResult(*refusal);
    return Authorize(GameStateId(), std::move(signInData), std::move(newNetwork));
}

std::string UserStateServer::RequestData(const std::string& stateId,
    const std::map<std::string, std::string>& signInData, const std::string& newNetwork) const
{
    const Hosted::UserStateServer::Secrets secrets{
        m_Settings.RequestPassword, m_Settings.Salt, m_Settings.CryptNoParams, m_Settings.CryptValues};
    Json networks = Json::Object();
    // Filled in the map's order, which is sorted by network name, so the same networks give the
    // same list whatever order they were added in.
    std::vector<std::string> list;
    for (const auto& [network, userId] : signInData) {
        networks[network] = userId;
        list.push_back(network);
    }
    // The digest gets at least one item: without networks it is CryptNoParams alone, while
    // NetworksList in the request stays empty.
    const std::vector<std::string> items = list.empty() ? std::vector<std::string>{m_Settings.CryptNoParams} : list;
    const auto start = static_cast<std::size_t>(Random::Shared().Next(static_cast<int>(m_Settings.CryptValues.size())));
    return Json::Object({{"NetworksSignInData", std::move(networks)}, {"NewNetwork", newNetwork},
                            {"GameStateId", stateId}, {"NetworksList", ToJson(list)},
                            {"Protection", Hosted::UserStateServer::ProtectionDigest(secrets, items, start)},
                            {"Consistency", Hosted::UserStateServer::ConsistencyDigest(secrets)}})
        .Dump();
}

// The parameters are taken by value because the coroutine still needs its own copies after the
// caller has moved on.
Task<UserStateServerAuthResult> UserStateServer::Authorize(
    std::string stateId, std::map<std::string, std::string> signInData, std::string newNetwork)
{
    // Read before the storage is overwritten below, since the result reports the old id beside the
    // new one.
    const std::string previous = GameStateId();
    std::string scrambled;
    try {
        scrambled = Hosted::UserStateServer::Scramble(
            RequestData(stateId, signInData, newNetwork), Random::Shared().Next(2, 5));
    } catch (const std::exception& error) {
        m_Logger.Error(error, Format("Error while encrypting data: {0}", error.what()));
        co_return UserStateServerAuthResult::Failure(error.what());
    }

    const Json response = co_await Send(std::move(scrambled));
    if (response.IsNull())
        co_return UserStateServerAuthResult::Failure(std::string(Errors::InvalidServerResponse));
    // Send reports its own errors in this same field, so timeouts, failed requests and the
    // server's refusals all leave here.
    if (const Json* error = response.Find("Error"); error && error->IsString() && !error->AsString().empty())
        co_return UserStateServerAuthResult::Failure(error->AsString());

    const Json* token = response.Find("Token");
    // A missing token, or one that is no string, goes on as an empty one, and the proxy's answer
    // decides.
    const auto proxyAnswer = co_await m_Proxy->Authorize(token && token->IsString() ? token->AsString() : "");
    if (!proxyAnswer.Error.empty())
        co_return UserStateServerAuthResult::Failure(proxyAnswer.Error);
    if (proxyAnswer.ServerId.empty())
        co_return UserStateServerAuthResult::Failure(std::string(Errors::NoUserInProxyResponse));

    const Json* gameStateId = response.Find("GameStateId");
    m_Storage->ServerId = proxyAnswer.ServerId;
    // An answer without an id stores an empty one, which makes GameStateId() fall back to the
    // local user's id.
    m_Storage->GameStateId = gameStateId && gameStateId->IsString() ? gameStateId->AsString() : "";
    m_Storage->SaveStorage();
    GameStateIdModified.SafeInvoke(*m_Storage->ServerId);
    co_return UserStateServerAuthResult{UserStateServerAuthStatus::Success, m_Storage->GameStateId, previous, {}};
}

/// An error response carries only "Error".
Task<Json> UserStateServer::Send(std::string scrambled)
{
    HttpRequest request{.Method = HttpMethod::Post,
        .Url = m_Endpoint,
        .Headers = {{"Content-Type", "application/json"}},
        .Body = Json::Object({{"message", m_Settings.RequestPassword}, {"data", std::move(scrambled)}}).Dump()};
    // A timeout of 0 is sent as 0.001 seconds, 7 stays 7, and a negative one becomes 0.
    request.Timeout = m_Timeout >= 0 ? std::max<double>(m_Timeout, 0.001) : 0;
    const HttpResponse response = co_await Http::Send(std::move(request));
    // With a timeout of 0 even an answer that arrived counts as timed out. This comes before the
    // check for success so that a timeout gets its own message.
    if (response.TimedOut || (m_Timeout == 0)) {
        m_Logger.Error("Timeout for RequestTokenAndGameStateId is triggered");
        co_return Json::Object({{"Error", "Timeout for RequestTokenAndGameStateId is triggered"}});
    }
    if (!response.Succeeded()) {
        m_Logger.Error(
            "Error in response of RequestTokenAndGameStateId: {0}, text: {1}", response.Error, response.Body);
        // The log above has the full text; the returned error has the shortened one.
        co_return Json::Object({{"Error",
            Format("Error in response of RequestTokenAndGameStateId: {0}, text: {1}", Cut(response.Error),
                Cut(response.Body))}});
    }
    Json parsed;
    try {
        parsed = Json::Parse(response.Body);
        // Valid JSON that is no object, such as a list, is thrown into the handler below, so it
        // ends as the same parse error as broken text.
        if (!parsed.IsObject())
            throw JsonException("The answer is no object");
    } catch (const std::exception& error) {
        m_Logger.Error(error, Format("Error while parsing response for RequestTokenAndGameStateId: {0}", error.what()));
        co_return Json::Object(
            {{"Error", Format("Error while parsing response for RequestTokenAndGameStateId: {0}", error.what())}});
    }
    const Json* gameStateId = parsed.Find("GameStateId");
    const Json* error = parsed.Find("Error");
    m_Logger.Information("Response for RequestTokenAndGameStateId: {0} {1}",
        gameStateId && gameStateId->IsString() ? gameStateId->AsString() : "",
        error && error->IsString() ? error->AsString() : "");
    co_return parsed;
}

// Only logs a mismatch and changes neither id. Without a stored server id there is nothing to
// compare.
void UserStateServer::ValidateServerUserConsistency()
{
    const std::string serverId = m_Storage->ServerId.value_or("");
    if (!serverId.empty() && serverId != m_User.UserId())
        m_Logger.Error("Server user [" + serverId + "] is not consistent with game data user [" + m_User.UserId()
            + "]. This MUST be investigated!");
}

} // namespace Kestrel::Template::UserState
