#pragma once

#include "engine/console/IDebugService.h"

namespace Kestrel::Template::Features::SocialAuthentication {

/// "Sign-in fault": how the sign-in stand-ins misbehave, until it is set back.
class SignInDebugOptions final : public IOptionContainer {
public:
    void Describe(DebugOptions& options) override;
};

} // namespace Kestrel::Template::Features::SocialAuthentication
