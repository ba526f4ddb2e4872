#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/userdata/UserModel.h"

#include <map>

namespace Kestrel::Template::UserState {

enum class UserStateServerAuthStatus { Success = 0, Fail = 1 };

struct UserStateServerAuthResult {
    UserStateServerAuthStatus Status = UserStateServerAuthStatus::Fail;
    std::optional<std::string> GameStateId;
    std::optional<std::string> PreviousGameStateId;
    std::string Error;

    /// Whether the server moved the player to another state.
    bool StateIdChanged() const { return GameStateId != PreviousGameStateId; }
    static UserStateServerAuthResult Failure(std::string error)
    {
        return {UserStateServerAuthStatus::Fail, std::nullopt, std::nullopt, std::move(error)};
    }
};

struct UserStateServerSettings {
    std::string ProductionServerEndpoint;
    std::string DevelopmentServerEndpoint;
    float ServerEndpointTimeout = 30;
    std::string RequestPassword;
    std::string Salt;
    std::string CryptNoParams;
    std::vector<std::string> CryptValues;
};

namespace UserStateServerConstants {
inline constexpr std::size_t MaxCryptValuesCount = 100;
namespace Errors {
inline constexpr std::string_view NoEndpoint = "No server endpoint set";
inline constexpr std::string_view InvalidServerResponse = "Invalid server response";
inline constexpr std::string_view NoUserInProxyResponse = "Proxy returned null or empty user";
inline constexpr std::string_view InternalSignInFailure = "Failed to SignIn internally";
inline constexpr std::string_view InternalSignInNoUser = "No user available after SignIn";
} // namespace Errors
} // namespace UserStateServerConstants

/// The ids of the last authorisation. It stays on the device.
class UserStateServerStorage final : public BaseSaveModel<UserStateServerStorage> {
public:
    std::optional<std::string> ServerId;
    std::optional<std::string> GameStateId;

    bool CanBeSynced() const override { return false; }
    /// False when there was nothing to forget; does not save.
    bool CleanStorage();
    void SaveStorage() { Save(); }

    RECORD(OmitNull("ServerId", ServerId), OmitNull("GameStateId", GameStateId))
};

struct UserStateServerProxyAuthResponse {
    std::string ServerId;
    std::string Error;
};

/// The backend's authentication, as the server's client signs into it.
class IUserStateServerProxy {
public:
    virtual ~IUserStateServerProxy() = default;

    virtual void ValidateAuthorization(bool hasServerId) = 0;
    virtual bool IsAuthorized(const std::string& serverUserId) = 0;
    virtual Task<UserStateServerProxyAuthResponse> Authorize(std::string token) = 0;
    virtual void Logout() = 0;
};

class IUserStateServer {
public:
    virtual ~IUserStateServer() = default;

    /// Carries the server id after an authorisation, and the game-state id after a log-out that forgot one.
    Event<std::string> GameStateIdModified;

    virtual void Init() = 0;
    virtual void OverrideEndpoints(std::string production, std::string development, float timeout) = 0;
    /// The stored game-state id, else the player's own user id.
    virtual std::string GameStateId() const = 0;
    /// Whether the server has given this device a state that it keeps: false on a fresh install and after a log-out.
    virtual bool HoldsServerState() const = 0;
    virtual bool IsAuthorized() = 0;
    virtual void Logout() = 0;
    virtual Task<UserStateServerAuthResult> AuthorizeWithoutNetwork() = 0;
    virtual Task<UserStateServerAuthResult> AuthorizeCustomStateIdWithoutNetwork(std::string customStateId) = 0;
    virtual Task<UserStateServerAuthResult> AuthorizeNewNetwork(
        std::map<std::string, std::string> signInData, std::string newNetwork) = 0;
    virtual void ValidateServerUserConsistency() = 0;
};

/// The client of the player-state authorisation server: a scrambled request with two digests, answered with the
/// game-state id and a token that signs the device into the backend.
class UserStateServer final : public Owner, public IUserStateServer {
public:
    UserStateServer(Logger logger, std::shared_ptr<UserStateServerStorage> storage, UserStateServerSettings settings,
        UserData::IUserModelData& user, IUserStateServerProxy* proxy);

    void Init() override;
    void OverrideEndpoints(std::string production, std::string development, float timeout) override;
    std::string GameStateId() const override;
    bool HoldsServerState() const override;
    bool IsAuthorized() override;
    void Logout() override;
    Task<UserStateServerAuthResult> AuthorizeWithoutNetwork() override;
    Task<UserStateServerAuthResult> AuthorizeCustomStateIdWithoutNetwork(std::string customStateId) override;
    Task<UserStateServerAuthResult> AuthorizeNewNetwork(
        std::map<std::string, std::string> signInData, std::string newNetwork) override;
    void ValidateServerUserConsistency() override;

    /// The request text before it is scrambled.
    std::string RequestData(const std::string& stateId, const std::map<std::string, std::string>& signInData,
        const std::string& newNetwork) const;

private:
    Task<UserStateServerAuthResult> Authorize(
        std::string stateId, std::map<std::string, std::string> signInData, std::string newNetwork);
    Task<Json> Send(std::string scrambled);
    std::optional<UserStateServerAuthResult> NoEndpoint() const;

    Logger m_Logger;
    std::shared_ptr<UserStateServerStorage> m_Storage;
    UserStateServerSettings m_Settings;
    UserData::IUserModelData& m_User;
    std::unique_ptr<IUserStateServerProxy> m_DefaultProxy;
    IUserStateServerProxy* m_Proxy;
    std::string m_Endpoint;
    float m_Timeout = 30;
};

} // namespace Kestrel::Template::UserState
