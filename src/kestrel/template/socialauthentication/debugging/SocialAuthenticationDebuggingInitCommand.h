#pragma once

#include "engine/console/IDebugService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Platform::Navigator {
class INavigator;
}

namespace Kestrel::Template::Features::SocialAuthentication::Debugging {

namespace SocialAuthenticationDebuggingConstants::DebugScene {
inline constexpr auto Name = "SocialAuthDebugging";
inline constexpr auto SceneName = "Test Auth";
inline constexpr auto ParamPreviousSceneName = "previousScene";
} // namespace SocialAuthenticationDebuggingConstants::DebugScene

/// Development builds only: the testers' screen of the sign-in, and its console action.
class SocialAuthenticationDebuggingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

/// "Auth Test scene" in the category "Authentication".
class SocialAuthenticationDebuggingConsoleView final : public IOptionContainer {
public:
    SocialAuthenticationDebuggingConsoleView(Platform::Navigator::INavigator& navigator, IDebugService& debug)
        : m_Navigator(navigator), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override;
    void OpenTestScene();

private:
    Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

/// Goes to the testers' screen, which remembers where it came from.
void OpenSocialAuthenticationTestScene(Platform::Navigator::INavigator& navigator);

} // namespace Kestrel::Template::Features::SocialAuthentication::Debugging
