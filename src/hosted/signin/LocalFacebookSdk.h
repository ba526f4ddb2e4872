#pragma once

#include "hosted/signin/IFacebookSdk.h"
#include "hosted/signin/SignInAccounts.h"

#include <filesystem>

namespace Hosted::SignIn {

/// The stand-in: logs in through the account chooser and keeps its token in "player/facebook-sdk.json" between
/// launches, as the SDK keeps it on a phone. The token is never logged.
class LocalFacebookSdk final : public IFacebookSdk, public Owner {
public:
    explicit LocalFacebookSdk(IAccountChooser& chooser) : m_Chooser(chooser) {}

    bool IsInitialized() const override { return m_IsInitialized; }
    bool IsLoggedIn() const override { return m_Token.has_value(); }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(std::vector<std::string> permissions,
        std::function<void(std::optional<FacebookLoginResult>)> callback) override;
    void LogOut() override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void Api(std::string query, std::function<void(const FacebookGraphResult&)> callback) override;

    /// The file of the token.
    static std::filesystem::path TokenFile();

private:
    struct StoredToken {
        int Account = 0;
        std::string UserId;
        std::string Token;
        std::vector<std::string> Permissions;

        RECORD(Account, UserId, Token, Permissions)
    };

    Task<> Start(std::function<void()> onInitComplete);
    Task<> LogIn(
        std::vector<std::string> permissions, std::function<void(std::optional<FacebookLoginResult>)> callback);
    Task<> Answer(std::string query, std::function<void(const FacebookGraphResult&)> callback);
    FacebookGraphResult Respond(const std::string& query) const;
    void ReadToken();
    void WriteToken() const;

    IAccountChooser& m_Chooser;
    std::function<void(bool)> m_OnHideGame;
    std::optional<StoredToken> m_Token;
    bool m_IsInitialized = false;
};

} // namespace Hosted::SignIn
