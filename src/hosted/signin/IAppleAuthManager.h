#pragma once

#include "hosted/signin/SignInAccounts.h"

#include <map>
#include <set>

namespace Hosted::SignIn {

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

/// Bit flags of a login's wishes.
enum class AppleLoginOptions { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

struct AppleError {
    int Code = 0;
    std::string Text;
};

struct ApplePersonName {
    std::string GivenName;
    std::string MiddleName;
    std::string FamilyName;
};

struct AppleCredential {
    std::string User;
    /// An Apple ID credential carries the rest.
    bool IsAppleId = true;
    std::string Email;
    std::optional<ApplePersonName> FullName;
    std::string State;
};

/// The Sign in with Apple package's manager. Its callbacks are delivered by `Update`, once a frame.
class IAppleAuthManager {
public:
    virtual ~IAppleAuthManager() = default;

    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual void Update() = 0;
    virtual void SetCredentialsRevokedCallback(std::function<void(std::string)> callback) = 0;
    /// Exactly one of the callbacks is called, once.
    virtual void GetCredentialState(std::string user, std::function<void(AppleCredentialState)> success,
        std::function<void(std::optional<AppleError>)> failure) = 0;
    virtual void LoginWithAppleId(int options, std::string nonce, std::string state,
        std::function<void(AppleCredential)> success, std::function<void(std::optional<AppleError>)> failure) = 0;
};

/// The name in the long style, without its phonetic form: "Mira Jane Hollis".
std::string FormatAppleName(const ApplePersonName& name);

/// The package's own manager. This platform counts as Android, where Sign in with Apple does not exist.
class AppleAuthManager final : public IAppleAuthManager {
public:
    bool IsCurrentPlatformSupported() const override { return false; }
    void Update() override {}
    void SetCredentialsRevokedCallback(std::function<void(std::string)>) override { Unsupported(); }
    void GetCredentialState(
        std::string, std::function<void(AppleCredentialState)>, std::function<void(std::optional<AppleError>)>) override
    {
        Unsupported();
    }
    void LoginWithAppleId(int, std::string, std::string, std::function<void(AppleCredential)>,
        std::function<void(std::optional<AppleError>)>) override
    {
        Unsupported();
    }

private:
    [[noreturn]] static void Unsupported() { throw NotSupportedException("Sign in with Apple is not supported here"); }
};

/// A manager over the account chooser, for platforms that have one and for tests. It remembers which users it has
/// authorised; `Revoke` takes that back, as the platform would.
class LocalAppleAuthManager final : public IAppleAuthManager, public Owner {
public:
    static constexpr int CanceledCode = 1001;
    static constexpr int FailedCode = 1000;

    explicit LocalAppleAuthManager(IAccountChooser& chooser) : m_Chooser(chooser) {}

    bool IsCurrentPlatformSupported() const override { return true; }
    void Update() override;
    void SetCredentialsRevokedCallback(std::function<void(std::string)> callback) override
    {
        m_Revoked = std::move(callback);
    }
    void GetCredentialState(std::string user, std::function<void(AppleCredentialState)> success,
        std::function<void(std::optional<AppleError>)> failure) override;
    void LoginWithAppleId(int options, std::string nonce, std::string state,
        std::function<void(AppleCredential)> success, std::function<void(std::optional<AppleError>)> failure) override;

    void Revoke(const std::string& user);
    /// The next login answers with another state than it was given.
    bool TamperWithState = false;
    /// The nonces that logins were given.
    std::vector<std::string> Nonces;

private:
    Task<> LogIn(int options, std::string state, std::function<void(AppleCredential)> success,
        std::function<void(std::optional<AppleError>)> failure);

    IAccountChooser& m_Chooser;
    std::function<void(std::string)> m_Revoked;
    std::map<std::string, AppleCredentialState> m_States;
    std::set<std::string> m_SeenUsers;
    std::vector<std::function<void()>> m_Pending;
};

} // namespace Hosted::SignIn
