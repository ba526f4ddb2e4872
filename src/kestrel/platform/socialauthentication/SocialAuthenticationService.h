#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationStorage.h"

namespace Kestrel::Platform::SocialAuthentication {

/// Networks start one after another without a time limit, and sign-ins of different networks are not serialised:
/// callers that need one flow at a time keep their own guard.
class SocialAuthenticationService final : public ISocialAuthenticationServiceExtended,
                                          public ISocialAuthenticationNetworkCallbacks,
                                          public Owner {
public:
    SocialAuthenticationService(Logger logger, ISocialAuthenticationStorage& storage)
        : m_Logger(std::move(logger)), m_Storage(storage)
    {
    }

    void Init(std::vector<ISocialAuthenticationNetwork*> networks, SocialAuthenticationSettings settings) override;
    std::vector<std::string> SupportedNetworks() const override;
    std::vector<std::string> ActiveNetworks() const override;
    bool IsNetworkSupported(const std::string& network) const override { return Find(network) != nullptr; }
    bool IsNetworkInitialized(const std::string& network) const override;
    SocialAuthenticationBoolean IsNetworkSignedIn(const std::string& network) const override;
    std::optional<SocialAuthenticationUserInfo> GetNetworkUserInformation(const std::string& network) override;
    std::shared_ptr<SocialAuthenticationSignInInformation> GetNetworkSignInInformation(
        const std::string& network) override;
    Task<Json> RequestNetworkInformation(std::string network, Json parameters) override;
    std::optional<std::string> GetNetworkAnalyticsSynonym(const std::string& network) const override;
    bool AreAllNetworksInitialized() const override { return !m_InitializationInProgress; }

    Task<SocialAuthenticationSignInResult> SignIn(std::string network) override;
    Task<> SignOut(std::string network) override;
    Task<> SignOutFromAllExcept(std::string network) override;

    void SuddenlySignedOut(const std::string& network) override;

private:
    ISocialAuthenticationNetwork* Find(const std::string& network) const;
    Task<> InitializeNetworks(std::vector<ISocialAuthenticationNetwork*> networks);
    Task<> InitializeNetwork(ISocialAuthenticationNetwork* network);
    Task<SocialAuthenticationNetworkSignInResult> SignInTo(ISocialAuthenticationNetwork* network);
    void CompleteSignOut(const std::string& network);

    Logger m_Logger;
    ISocialAuthenticationStorage& m_Storage;
    std::vector<ISocialAuthenticationNetwork*> m_Networks;
    SocialAuthenticationSettings m_Settings;
    bool m_InitializationInProgress = false;
};

} // namespace Kestrel::Platform::SocialAuthentication
