#pragma once

#include "hosted/signin/SignInAccounts.h"

namespace Hosted::SignIn {

/// The SDK's status codes, by their published names.
enum class GoogleSignInStatusCode {
    Success = 0,
    SignInRequired = 4,
    InvalidAccount = 5,
    NetworkError = 7,
    InternalError = 8,
    DeveloperError = 10,
    Error = 13,
    Interrupted = 14,
    Timeout = 15,
    Canceled = 16,
};

/// The SDK's failure of a sign-in.
struct GoogleSignInException : Exception {
    GoogleSignInException(GoogleSignInStatusCode status, const std::string& message)
        : Exception(message), Status(status)
    {
    }

    GoogleSignInStatusCode Status;
};

struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestIdToken = false;
    bool RequestAuthCode = false;
    bool RequestEmail = false;
    bool RequestProfile = false;
};

struct GoogleSignInUser {
    std::string UserId;
    std::string DisplayName;
    std::string Email;
};

/// The part of a Google sign-in SDK that the game uses, through its default instance.
class IGoogleSignIn {
public:
    virtual ~IGoogleSignIn() = default;

    virtual void SetConfiguration(GoogleSignInConfiguration configuration) = 0;
    /// None when the SDK gives no user; fails with `GoogleSignInException`.
    virtual Task<std::optional<GoogleSignInUser>> SignIn() = 0;
    virtual void SignOut() = 0;
};

/// The stand-in: signs in through the account chooser.
class LocalGoogleSignIn final : public IGoogleSignIn, public Owner {
public:
    explicit LocalGoogleSignIn(IAccountChooser& chooser) : m_Chooser(chooser) {}

    void SetConfiguration(GoogleSignInConfiguration configuration) override;
    Task<std::optional<GoogleSignInUser>> SignIn() override;
    void SignOut() override { m_SignedIn = false; }

private:
    IAccountChooser& m_Chooser;
    std::optional<GoogleSignInConfiguration> m_Configuration;
    bool m_SignedIn = false;
};

} // namespace Hosted::SignIn
