#pragma once

#include "engine/console/IDebugService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/userstate/IUserStateService.h"

namespace Kestrel::Template::UserState::Debugging {

namespace UserStateDebuggingConstants::DebugScene {
inline constexpr auto Name = "UserStateDebugging";
inline constexpr auto SceneName = "Test UserState";
inline constexpr auto ParamPreviousSceneName = "previousScene";
} // namespace UserStateDebuggingConstants::DebugScene

/// Opens the testers' screen, which goes back to the screen that is open now.
void OpenUserStateTestScene(Platform::Navigator::INavigator& navigator);

/// Development builds only: the testers' screen of the player's state, its console action, and the cloud's rows.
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

/// The category "Cloud": a state's document and entries, its forced reload and migration, and the faults of the
/// player-state server and the document database. The state is the player's own unless another is named.
class UserStateCloudDebugOptions final : public IOptionContainer {
public:
    explicit UserStateCloudDebugOptions(IUserStateService& userState) : m_UserState(userState) {}

    void Describe(DebugOptions& options) override;

private:
    std::string State() const;

    IUserStateService& m_UserState;
    std::string m_State;
};

} // namespace Kestrel::Template::UserState::Debugging
