#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::SocialAuthentication {

/// Binds the sign-in service, its networks (Apple, Facebook, Google, in that order) and their stand-ins, and starts
/// the networks without waiting for them. A missing configs asset leaves every network without its record.
class SocialAuthenticationInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

/// Makes the networks' settings assets known to the configs holder.
void RegisterNetworkConfigAssets();

} // namespace Kestrel::Template::Features::SocialAuthentication
