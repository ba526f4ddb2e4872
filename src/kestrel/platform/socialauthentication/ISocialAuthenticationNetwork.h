#pragma once

#include "kestrel/platform/socialauthentication/SocialAuthenticationTypes.h"

namespace Kestrel::Platform::SocialAuthentication {

/// What a network may tell the service by itself.
class ISocialAuthenticationNetworkCallbacks {
public:
    virtual ~ISocialAuthenticationNetworkCallbacks() = default;

    /// The network found itself signed out without being asked.
    virtual void SuddenlySignedOut(const std::string& network) = 0;
};

/// One sign-in network. The service talks to no SDK itself, only to these.
class ISocialAuthenticationNetwork {
public:
    virtual ~ISocialAuthenticationNetwork() = default;

    virtual std::string NetworkId() const = 0;
    /// The key of the network's user id in analytics; callers use the id when it is empty.
    virtual std::string AnalyticsSynonym() const = 0;
    /// Asked each time the network is offered.
    virtual bool Supported() const = 0;
    virtual bool CanInitializeInParallel() const = 0;
    /// `wasSignedIn`: the player was signed in when the game last ran. `Initialized` and `SignedIn` tell the outcome.
    virtual Task<> Init(ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn) = 0;
    virtual bool Initialized() const = 0;
    virtual bool SignedIn() const = 0;
    /// Called only on an initialised network that is not signed in.
    virtual Task<SocialAuthenticationNetworkSignInResult> SignIn() = 0;
    /// Called only on an initialised, signed-in network.
    virtual Task<> SignOut() = 0;
    /// Called only on an initialised, signed-in network; may throw.
    virtual std::optional<SocialAuthenticationUserInfo> GetUserInformation() = 0;
    /// Called only on an initialised network; may throw. No network has any yet.
    virtual std::shared_ptr<SocialAuthenticationSignInInformation> GetSignInInformation() { return nullptr; }
    /// A network-specific query; called only on an initialised network. No network answers any yet.
    virtual Task<Json> RequestInformation(Json) { return TaskFromResult(Json()); }
};

} // namespace Kestrel::Platform::SocialAuthentication
