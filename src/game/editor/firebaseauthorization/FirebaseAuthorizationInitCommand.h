#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::FirebaseAuthorization {

/// In every build, so that the sign-in of the tools is always bound; only development builds open them.
class FirebaseAuthorizationInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::FirebaseAuthorization
