/*
 * Holds the parts of the Apple network: its constants, its settings as an editable asset and as an
 * immutable config, the storage that lasts between runs, and the network itself. The asset turns
 * into the config through ToConfig, and the network fetches that config in Init. The storage sits
 * behind an interface and changes in memory until SaveStorage is called, so each group of setters
 * needs a save after it.
 */
#pragma once

#include "hosted/signin/IAppleAuthManager.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationConfigsService.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationNetwork.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::AppleSignIn {

namespace AppleSignInAuthenticationNetworkConstants {
inline constexpr auto NetworkId = "AppleSignIn";
inline constexpr auto AnalyticsSynonym = "a";
// The error code by which ProcessError tells a user's cancellation from a failure.
inline constexpr int AuthCanceledErrorCode = 1001;
} // namespace AppleSignInAuthenticationNetworkConstants

// The fields are const, so a config can be shared between its users without anyone changing it.
struct AppleSignInAuthenticationNetworkConfig final : Platform::SocialAuthentication::ISocialAuthenticationConfig {
    AppleSignInAuthenticationNetworkConfig(bool requestUserEmail, bool requestUserFullName)
        : RequestUserEmail(requestUserEmail), RequestUserFullName(requestUserFullName)
    {
    }

    const bool RequestUserEmail;
    const bool RequestUserFullName;
};

class AppleSignInAuthenticationNetworkConfigAsset final
    : public Platform::SocialAuthentication::SocialAuthenticationNetworkConfigAsset {
public:
    // Copies the current values, so a later change to the asset does not reach a config made
    // before.
    Platform::SocialAuthentication::SocialAuthenticationConfigPtr ToConfig() const override
    {
        return std::make_shared<const AppleSignInAuthenticationNetworkConfig>(
            m_RequestUserEmail, m_RequestUserFullName);
    }

    // Both requests are on by default in the asset, whereas a network that finds no config at all
    // asks for neither.
    bool m_RequestUserEmail = true;
    bool m_RequestUserFullName = true;

    RECORD(m_RequestUserEmail, m_RequestUserFullName)
};

class IAppleSignInAuthenticationNetworkStorage {
public:
    virtual ~IAppleSignInAuthenticationNetworkStorage() = default;

    // True from the first full login attempt on, whether or not it succeeded.
    virtual bool LoggedInOnce() const = 0;
    virtual void SetLoggedInOnce(bool value) = 0;
    // Empty until the first full login and again after CleanSomeData.
    virtual const std::optional<std::string>& LastNonce() const = 0;
    virtual void SetLastNonce(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& LastRandomState() const = 0;
    virtual void SetLastRandomState(std::optional<std::string> value) = 0;
    // The key for asking the platform about the credential on the next start. It survives a
    // sign-out and a revocation.
    virtual const std::optional<std::string>& UserId() const = 0;
    virtual void SetUserId(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& Email() const = 0;
    virtual void SetEmail(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& FullName() const = 0;
    virtual void SetFullName(std::optional<std::string> value) = 0;
    /// Forgets the nonce and the state, and tells whether there was either. Does not save.
    virtual bool CleanSomeData() = 0;
    virtual void SaveStorage() = 0;
};

// Setters change only the memory and take their value by copy, so that a caller can move a string
// in. The getters return references to the members, which show the new value after the next set.
class AppleSignInAuthenticationNetworkStorage final : public BaseSaveModel<AppleSignInAuthenticationNetworkStorage>,
                                                      public IAppleSignInAuthenticationNetworkStorage {
public:
    bool LoggedInOnce() const override { return m_LoggedInOnce; }
    void SetLoggedInOnce(bool value) override { m_LoggedInOnce = value; }
    const std::optional<std::string>& LastNonce() const override { return m_LastNonce; }
    void SetLastNonce(std::optional<std::string> value) override { m_LastNonce = std::move(value); }
    const std::optional<std::string>& LastRandomState() const override { return m_LastRandomState; }
    void SetLastRandomState(std::optional<std::string> value) override { m_LastRandomState = std::move(value); }
    const std::optional<std::string>& UserId() const override { return m_UserId; }
    void SetUserId(std::optional<std::string> value) override { m_UserId = std::move(value); }
    const std::optional<std::string>& Email() const override { return m_Email; }
    void SetEmail(std::optional<std::string> value) override { m_Email = std::move(value); }
    const std::optional<std::string>& FullName() const override { return m_FullName; }
    void SetFullName(std::optional<std::string> value) override { m_FullName = std::move(value); }
    bool CleanSomeData() override
    {
        // Has to be worked out before the resets. Either value alone is enough: with a state but
        // no nonce the result is still true, and the caller saves.
        const bool had = m_LastNonce || m_LastRandomState;
        m_LastNonce.reset();
        m_LastRandomState.reset();
        return had;
    }
    void SaveStorage() override { Save(); }
    bool CanBeSynced() const override { return false; }

    // The quoted names are the keys the data is saved under. Renaming a member is harmless, but
    // changing a key loses touch with what is already stored.
    RECORD(As("LoggedInOnce", m_LoggedInOnce), As("LastNonce", m_LastNonce), As("LastRandomState", m_LastRandomState),
        As("UserId", m_UserId), As("Email", m_Email), As("FullName", m_FullName))

private:
    bool m_LoggedInOnce = false;
    std::optional<std::string> m_LastNonce;
    std::optional<std::string> m_LastRandomState;
    std::optional<std::string> m_UserId;
    std::optional<std::string> m_Email;
    std::optional<std::string> m_FullName;
};

/// 32 characters of the 68 that a nonce and a state are made of, from the system's secure random source.
std::string NewRandomString();

/// Signs in with Apple where the platform offers it. A sign-out clears only the service's view: the platform keeps the
/// credential, so that the next sign-in needs no screen, and the stored user data stays.
class AppleSignInAuthenticationNetwork final : public Platform::SocialAuthentication::ISocialAuthenticationNetwork,
                                               public Owner {
public:
    using SignInResult = Platform::SocialAuthentication::SocialAuthenticationNetworkSignInResult;

    /// Without a manager the network is unsupported.
    AppleSignInAuthenticationNetwork(Logger logger, IAppleSignInAuthenticationNetworkStorage& storage,
        Platform::SocialAuthentication::ISocialAuthenticationConfigsService& configs,
        Hosted::SignIn::IAppleAuthManager* manager)
        : m_Logger(std::move(logger)), m_Storage(storage), m_SocialConfigsService(configs), m_Manager(manager)
    {
    }

    std::string NetworkId() const override { return AppleSignInAuthenticationNetworkConstants::NetworkId; }
    std::string AnalyticsSynonym() const override
    {
        return AppleSignInAuthenticationNetworkConstants::AnalyticsSynonym;
    }
    // The null check comes first, so a network without a manager answers false. Init throws in
    // that case, which is why this should be asked before it.
    bool Supported() const override { return m_Manager && m_Manager->IsCurrentPlatformSupported(); }
    bool CanInitializeInParallel() const override { return false; }
    Task<> Init(
        Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn) override;
    bool Initialized() const override { return m_Initialized; }
    bool SignedIn() const override { return m_SignedIn; }
    Task<SignInResult> SignIn() override;
    // Completes at once, with no call to the platform. m_InternallySignedIn stays as it is, and
    // that is what lets the next SignIn try the quick way.
    Task<> SignOut() override
    {
        m_SignedIn = false;
        return {};
    }
    std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> GetUserInformation() override;

    /// The platform's view, beside the service's.
    bool InternallySignedIn() const { return m_InternallySignedIn; }

private:
    void ResetInternalState();
    Task<> RefreshInternalState();
    // Called by the manager at any time after Init, not as the answer to a request.
    void CredentialsRevoked(const std::string& result);
    Task<SignInResult> QuickSignIn();
    Task<SignInResult> FullLogin();
    // Always returns a result, successful or failed; the optional only matches the type of
    // ProcessError, so that FullLogin can treat both alike.
    std::optional<SignInResult> ProcessCredential(const Hosted::SignIn::AppleCredential& credential);
    std::optional<SignInResult> ProcessError(const std::optional<Hosted::SignIn::AppleError>& error);

    Logger m_Logger;
    IAppleSignInAuthenticationNetworkStorage& m_Storage;
    Platform::SocialAuthentication::ISocialAuthenticationConfigsService& m_SocialConfigsService;
    // May be null, unlike the references above. Supported and Init check it, and the other methods
    // rely on Init having done so.
    Hosted::SignIn::IAppleAuthManager* m_Manager;
    // Null until Init and not owned. It has to stay valid as long as a revocation can arrive.
    Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks* m_Callbacks = nullptr;
    // Null if the configs service has no record for this network, so each use checks it first.
    std::shared_ptr<const AppleSignInAuthenticationNetworkConfig> m_NetworkConfig;
    /// The pump: the manager's callbacks arrive with its updates, once a frame.
    bool m_HasUpdater = false;
    // The platform holds a valid credential, as far as the last answer told. It can be true while
    // m_SignedIn is false, after a sign-out.
    bool m_InternallySignedIn = false;
    // Set at the very end of Init, after any sign-in it performs, and never cleared again.
    bool m_Initialized = false;
    // The service's view, which SignedIn() reports. It becomes true through a restored session, a
    // quick sign-in or a full login.
    bool m_SignedIn = false;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::AppleSignIn
