/*
 * Declares the parts of Google sign-in: the config and its asset, the adapters, a small user
 * storage, and the network that joins them. The network reads its config in the constructor,
 * passes it to the adapter in Init, signs in through the adapter and writes the resulting user to
 * the storage. The adapter is either passed in or made by the factory, and the two cases differ in
 * who owns it. Supported has to be asked before Init, because the empty adapter throws on each
 * call except IsSupported.
 */
#pragma once

#include "hosted/signin/IGoogleSignIn.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationConfigsService.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationNetwork.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"

namespace Kestrel::Template::Features::SocialAuthentication::Networks::GoogleSignIn {

namespace GoogleSignInAuthenticationNetworkConstants {
inline constexpr auto NetworkId = "GoogleSignIn";
inline constexpr auto AnalyticsSynonym = "g";
namespace Errors {
// Used when the adapter's SignIn gives none, as opposed to a response that carries its own error
// text.
inline constexpr auto SignInResultIsNull = "SignIn result is null";
inline constexpr auto NullUserId = "SignIn result has null or empty UserId";
} // namespace Errors
} // namespace GoogleSignInAuthenticationNetworkConstants

// The fields are const, so the object can be shared through pointers without one holder changing
// it for another.
struct GoogleSignInAuthenticationNetworkConfig final : Platform::SocialAuthentication::ISocialAuthenticationConfig {
    GoogleSignInAuthenticationNetworkConfig(
        bool supportIos, std::string webClientId, std::string clientSecret, bool requestProfile, bool requestEmail)
        : SupportIos(supportIos),
          WebClientId(std::move(webClientId)),
          ClientSecret(std::move(clientSecret)),
          RequestProfile(requestProfile),
          RequestEmail(requestEmail)
    {
    }

    // Comes from the asset's m_EnabledForIos and is handed to the adapter factory, not to the
    // adapter's SetupConfig.
    const bool SupportIos;
    const std::string WebClientId;
    /// Carried to the adapter, which does not use it.
    const std::string ClientSecret;
    const bool RequestProfile;
    const bool RequestEmail;
};

/// One entry of the configs holder asset. The settings GOOGLE_WEB_CLIENT_ID and GOOGLE_CLIENT_SECRET override the
/// build's pair; neither is ever logged.
class GoogleSignInAuthenticationNetworkConfigAsset final
    : public Platform::SocialAuthentication::SocialAuthenticationNetworkConfigAsset {
public:
    Platform::SocialAuthentication::SocialAuthenticationConfigPtr ToConfig() const override;

    // The id and the secret each come as a development and a production value.
    // AppInfo::IsDevelopment picks which of the two ToConfig passes as the fallback for the
    // setting.
    std::string m_DevelopmentWebClientId;
    std::string m_ProductionWebClientId;
    std::string m_DevelopmentClientSecret;
    std::string m_ProductionClientSecret;
    bool m_RequestProfile = false;
    bool m_RequestEmail = false;
    bool m_EnabledForIos = false;

    // The seven entries match the seven fields above; a new field needs its own entry to be part
    // of the record.
    RECORD(m_DevelopmentWebClientId, m_ProductionWebClientId, m_DevelopmentClientSecret, m_ProductionClientSecret,
        m_RequestProfile, m_RequestEmail, m_EnabledForIos)
};

namespace Adapter {

// Has no iOS flag, because that one goes to the factory when the adapter is made.
struct GoogleSignInAuthenticationNetworkAdapterConfig {
    std::string WebClientId;
    std::string ClientSecret;
    bool RequestProfile = false;
    bool RequestEmail = false;
};

// Holds one of three outcomes without a tag to tell them apart, so readers test Error first, then
// Canceled, and take the user fields last. The three static functions below each fill one outcome
// and leave the other fields at their defaults.
struct GoogleSignInAuthenticationNetworkAdapterLoginResponse {
    std::string UserId;
    std::string FullName;
    std::string Email;
    bool Canceled = false;
    std::string Error;

    static GoogleSignInAuthenticationNetworkAdapterLoginResponse Cancel() { return {.Canceled = true}; }
    static GoogleSignInAuthenticationNetworkAdapterLoginResponse Failure(std::string error)
    {
        return {.Error = std::move(error)};
    }
    // Does not check the id: an empty one passes through here and is refused by the network's
    // SignIn.
    static GoogleSignInAuthenticationNetworkAdapterLoginResponse User(
        std::string userId, std::string fullName, std::string email)
    {
        return {.UserId = std::move(userId), .FullName = std::move(fullName), .Email = std::move(email)};
    }

    std::string ToString() const;
};

// SetupConfig comes before SignIn, as it carries the client id. Where IsSupported is false, the
// other calls may throw.
class IGoogleSignInAuthenticationNetworkAdapter {
public:
    virtual ~IGoogleSignInAuthenticationNetworkAdapter() = default;

    virtual bool IsSupported() const = 0;
    virtual void SetupConfig(GoogleSignInAuthenticationNetworkAdapterConfig config) = 0;
    /// None when there is no answer.
    virtual Task<std::optional<GoogleSignInAuthenticationNetworkAdapterLoginResponse>> SignIn() = 0;
    // Returns nothing, so a caller does not learn of a failure that the adapter has caught and
    // logged.
    virtual void SignOut() = 0;
};

/// Over the SDK's default instance. Every line it logs and every error text starts with "[Adapter] ".
class GoogleSignInAuthenticationNetworkAdapter final : public IGoogleSignInAuthenticationNetworkAdapter, public Owner {
public:
    static constexpr auto LogTag = "[Adapter]";

    // The SDK is held by reference and has to outlive the adapter.
    GoogleSignInAuthenticationNetworkAdapter(Logger logger, Hosted::SignIn::IGoogleSignIn& sdk)
        : m_Logger(std::move(logger)), m_Sdk(sdk)
    {
    }

    bool IsSupported() const override { return true; }
    void SetupConfig(GoogleSignInAuthenticationNetworkAdapterConfig config) override;
    Task<std::optional<GoogleSignInAuthenticationNetworkAdapterLoginResponse>> SignIn() override;
    void SignOut() override;

private:
    Logger m_Logger;
    Hosted::SignIn::IGoogleSignIn& m_Sdk;
};

/// For platforms without Google sign-in.
class GoogleSignInAuthenticationNetworkEmptyAdapter final : public IGoogleSignInAuthenticationNetworkAdapter {
public:
    bool IsSupported() const override { return false; }
    void SetupConfig(GoogleSignInAuthenticationNetworkAdapterConfig) override { Unsupported(); }
    // Not a coroutine, so the exception leaves at the call itself and not at a later co_await. No
    // return is needed, because Unsupported is marked noreturn.
    Task<std::optional<GoogleSignInAuthenticationNetworkAdapterLoginResponse>> SignIn() override { Unsupported(); }
    void SignOut() override { Unsupported(); }

private:
    [[noreturn]] static void Unsupported() { throw NotSupportedException("This platform has no Google sign-in"); }
};

/// Picks the adapter for the platform. This one counts as Android, where the SDK adapter serves whatever the flag says.
class GoogleSignInAuthenticationNetworkAdapterFactory {
public:
    // The reference is handed on to each adapter made, so the SDK has to outlive those adapters as
    // well as the factory.
    explicit GoogleSignInAuthenticationNetworkAdapterFactory(Hosted::SignIn::IGoogleSignIn& sdk) : m_Sdk(sdk) {}

    // Makes a new adapter on each call, and the caller owns it.
    std::unique_ptr<IGoogleSignInAuthenticationNetworkAdapter> CreateAdapter(Logger logger, bool supportIos) const;

private:
    Hosted::SignIn::IGoogleSignIn& m_Sdk;
};

} // namespace Adapter

// Changes stay in memory until SaveStorage is called. The getters return references, so a
// reference to the user id taken before ClearStorage reads as none after it.
class IGoogleSignInAuthenticationNetworkStorage {
public:
    virtual ~IGoogleSignInAuthenticationNetworkStorage() = default;

    virtual const std::optional<std::string>& UserId() const = 0;
    virtual void SetUserId(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& FullName() const = 0;
    virtual void SetFullName(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& Email() const = 0;
    virtual void SetEmail(std::optional<std::string> value) = 0;
    /// Forgets the user id, and tells whether there was one. Does not save.
    virtual bool ClearStorage() = 0;
    virtual void SaveStorage() = 0;
};

class GoogleSignInAuthenticationNetworkStorage final : public BaseSaveModel<GoogleSignInAuthenticationNetworkStorage>,
                                                       public IGoogleSignInAuthenticationNetworkStorage {
public:
    const std::optional<std::string>& UserId() const override { return m_UserId; }
    void SetUserId(std::optional<std::string> value) override { m_UserId = std::move(value); }
    const std::optional<std::string>& FullName() const override { return m_FullName; }
    void SetFullName(std::optional<std::string> value) override { m_FullName = std::move(value); }
    const std::optional<std::string>& Email() const override { return m_Email; }
    void SetEmail(std::optional<std::string> value) override { m_Email = std::move(value); }
    // Swaps in none and tests the old value in one step: with "42" stored, the first call gives
    // true and a second one gives false. The name and the e-mail stay.
    bool ClearStorage() override { return std::exchange(m_UserId, std::nullopt).has_value(); }
    void SaveStorage() override { Save(); }
    bool CanBeSynced() const override { return false; }

    // The record names are strings of their own, so renaming a member does not change them.
    RECORD(As("UserId", m_UserId), As("FullName", m_FullName), As("Email", m_Email))

private:
    std::optional<std::string> m_UserId;
    std::optional<std::string> m_FullName;
    std::optional<std::string> m_Email;
};

/// Asks the SDK nothing at start-up: a network that was active counts as signed in, with its stored user, until the
/// player signs out.
class GoogleSignInAuthenticationNetwork final : public Platform::SocialAuthentication::ISocialAuthenticationNetwork,
                                                public Owner {
public:
    using SignInResult = Platform::SocialAuthentication::SocialAuthenticationNetworkSignInResult;

    /// Without an adapter of its own, the network asks the factory for one.
    GoogleSignInAuthenticationNetwork(Logger logger, IGoogleSignInAuthenticationNetworkStorage& storage,
        Platform::SocialAuthentication::ISocialAuthenticationConfigsService& configs,
        const Adapter::GoogleSignInAuthenticationNetworkAdapterFactory& factory,
        Adapter::IGoogleSignInAuthenticationNetworkAdapter* adapter);

    std::string NetworkId() const override { return GoogleSignInAuthenticationNetworkConstants::NetworkId; }
    std::string AnalyticsSynonym() const override
    {
        return GoogleSignInAuthenticationNetworkConstants::AnalyticsSynonym;
    }
    // Can be asked before Init, since the adapter is there from construction.
    bool Supported() const override { return m_Adapter.IsSupported(); }
    bool CanInitializeInParallel() const override { return false; }
    Task<> Init(
        Platform::SocialAuthentication::ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn) override;
    bool Initialized() const override { return m_Initialized; }
    bool SignedIn() const override { return m_SignedIn; }
    Task<SignInResult> SignIn() override;
    Task<> SignOut() override;
    std::optional<Platform::SocialAuthentication::SocialAuthenticationUserInfo> GetUserInformation() override;

private:
    Logger m_Logger;
    // Held by reference, so the storage has to outlive the network.
    IGoogleSignInAuthenticationNetworkStorage& m_Storage;
    // May be null: the constructor accepts that, and Init throws.
    std::shared_ptr<const GoogleSignInAuthenticationNetworkConfig> m_NetworkConfig;
    // Null when an adapter was passed in; that one stays with its owner and has to outlive the
    // network. This field must be declared after m_NetworkConfig, whose flag goes into the factory
    // call, and before m_Adapter, which is bound to the object it points to.
    std::unique_ptr<Adapter::IGoogleSignInAuthenticationNetworkAdapter> m_OwnAdapter;
    Adapter::IGoogleSignInAuthenticationNetworkAdapter& m_Adapter;
    // Set at the end of Init and not cleared by SignOut, so signing in again needs no second Init.
    bool m_Initialized = false;
    // Taken from wasSignedIn in Init, then set by a successful SignIn and cleared by SignOut.
    bool m_SignedIn = false;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Networks::GoogleSignIn
