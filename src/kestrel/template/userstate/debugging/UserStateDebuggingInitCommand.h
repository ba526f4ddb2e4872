#pragma once

#include "engine/console/IDebugService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Kestrel::Template::UserState::Debugging {

namespace UserStateDebuggingConstants::DebugScene {
inline constexpr auto Name = "UserStateDebugging";
inline constexpr auto SceneName = "Test UserState";
inline constexpr auto ParamPreviousSceneName = "previousScene";
} // namespace UserStateDebuggingConstants::DebugScene

/// Development builds only: the testers' screen of the player's state, and its console action.
class UserStateDebuggingInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

/// "UserState Test scene" in the category "UserState".
class UserStateDebuggingConsoleView final : public IOptionContainer {
public:
    UserStateDebuggingConsoleView(Platform::Navigator::INavigator& navigator, IDebugService& debug)
        : m_Navigator(navigator), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

} // namespace Kestrel::Template::UserState::Debugging
