#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationNetwork.h"

namespace Kestrel::Platform::SocialAuthentication {

/// The one place through which the game signs into social networks, by the ids "AppleSignIn", "Facebook" and
/// "GoogleSignIn". Nothing here throws for a network's fault.
class ISocialAuthenticationService {
public:
    virtual ~ISocialAuthenticationService() = default;

    Event<> AllNetworksInitialized;
    Event<std::string> NetworkInitialized;
    Event<std::string> NetworkSignInStarted;
    /// Subscribers see the result before the caller does.
    Event<SocialAuthenticationSignInResult> NetworkSignInFinished;
    Event<std::string> NetworkSignOutStarted;
    Event<std::string> NetworkSignOutFinished;

    /// Accepts the new supported networks and starts them without waiting.
    virtual void Init(std::vector<ISocialAuthenticationNetwork*> networks, SocialAuthenticationSettings settings) = 0;
    virtual std::vector<std::string> SupportedNetworks() const = 0;
    /// The networks that the player signed into, as remembered across launches.
    virtual std::vector<std::string> ActiveNetworks() const = 0;
    virtual bool IsNetworkSupported(const std::string& network) const = 0;
    virtual bool IsNetworkInitialized(const std::string& network) const = 0;
    virtual SocialAuthenticationBoolean IsNetworkSignedIn(const std::string& network) const = 0;
    virtual std::optional<SocialAuthenticationUserInfo> GetNetworkUserInformation(const std::string& network) = 0;
    virtual std::shared_ptr<SocialAuthenticationSignInInformation> GetNetworkSignInInformation(
        const std::string& network) = 0;
    /// Null when the network is unknown, not initialised or fails.
    virtual Task<Json> RequestNetworkInformation(std::string network, Json parameters) = 0;
    /// None for an unknown id.
    virtual std::optional<std::string> GetNetworkAnalyticsSynonym(const std::string& network) const = 0;
    virtual bool AreAllNetworksInitialized() const = 0;
};

/// Signing in and out, for the player-state service and the testers' screen only.
class ISocialAuthenticationServiceExtended : public ISocialAuthenticationService {
public:
    virtual Task<SocialAuthenticationSignInResult> SignIn(std::string network) = 0;
    virtual Task<> SignOut(std::string network) = 0;
    /// Leaves only that network active and signs out of all others at once.
    virtual Task<> SignOutFromAllExcept(std::string network) = 0;
};

} // namespace Kestrel::Platform::SocialAuthentication
