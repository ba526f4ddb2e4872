#pragma once

#include "engine/core/Core.h"

namespace Hosted::SignIn {

struct FacebookAccessToken {
    std::string UserId;
    std::string TokenString;
    std::vector<std::string> Permissions;
};

struct FacebookLoginResult {
    bool Cancelled = false;
    std::string Error;
};

struct FacebookGraphResult {
    /// Empty on success.
    std::string Error;
    std::string RawResult;
    /// The answer's members, when it has any.
    std::optional<Json> ResultDictionary;
    /// A picture's PNG bytes.
    std::optional<std::string> Picture;
};

/// The part of the Facebook SDK that the game uses. Callbacks come on the main thread, on a later frame.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// `onHideGame` is called with false while the SDK's own screens cover the game, and with true afterwards.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(
        std::vector<std::string> permissions, std::function<void(std::optional<FacebookLoginResult>)> callback) = 0;
    virtual void LogOut() = 0;
    /// None without a token.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    /// A graph request, such as "/me?fields=name,email".
    virtual void Api(std::string query, std::function<void(const FacebookGraphResult&)> callback) = 0;
};

} // namespace Hosted::SignIn
