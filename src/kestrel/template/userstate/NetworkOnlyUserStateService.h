#pragma once

#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/userstate/IUserStateService.h"

namespace Kestrel::Template::UserState {

/// Until the cloud save is built: signs into and out of the networks, and talks to no server. It saves and loads
/// nothing.
class NetworkOnlyUserStateService final : public IUserStateService, public Owner {
public:
    explicit NetworkOnlyUserStateService(Platform::SocialAuthentication::ISocialAuthenticationServiceExtended& social)
        : m_Social(social)
    {
    }

    bool HasEverConnectedToNetwork() const override { return false; }
    Task<UserStateModificationResult> SignInIntoNetwork(std::string network) override;
    Task<UserStateModificationResult> SignOutFromNetwork(std::string network) override;
    Task<UserStateModificationResult> SaveUserState() override { return NotBuilt(); }
    Task<UserStateModificationResult> LoadUserState() override { return NotBuilt(); }
    Task<UserStateModificationResult> LoadCustomUserState(std::string) override { return NotBuilt(); }

private:
    static Task<UserStateModificationResult> NotBuilt()
    {
        return TaskFromResult(UserStateModificationResult{UserStateModificationStatus::Failed, "No cloud save"});
    }

    Platform::SocialAuthentication::ISocialAuthenticationServiceExtended& m_Social;
};

} // namespace Kestrel::Template::UserState
