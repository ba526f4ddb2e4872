/*
 * Registers the testers' sign-in screen with the navigator and adds two option containers to the
 * debug service, one of them with the action that opens the screen. Both the action and the scene
 * button go through one free function, so the name of the screen being left is passed on in the
 * same way.
 */
#include "kestrel/template/socialauthentication/debugging/SocialAuthenticationDebuggingInitCommand.h"

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/socialauthentication/SignInDebugOptions.h"

namespace Kestrel::Template::Features::SocialAuthentication::Debugging {

namespace DebugScene = SocialAuthenticationDebuggingConstants::DebugScene;

void OpenSocialAuthenticationTestScene(Platform::Navigator::INavigator& navigator)
{
    const auto current = navigator.CurrentState();
    // Without a current state an empty name is passed, so the parameter is present in either case.
    navigator.Navigate(DebugScene::Name, {{DebugScene::ParamPreviousSceneName, current ? current->Name() : ""}});
}

void SocialAuthenticationDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void SocialAuthenticationDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<SocialAuthenticationDebuggingConsoleView>());
    debug.AddOptionContainer(Instantiate<SignInDebugOptions>());
}

void SocialAuthenticationDebuggingConsoleView::Describe(DebugOptions& options)
{
    options.Category("Authentication");
    options.Action("Auth Test scene", [this] { OpenTestScene(); }).Sort(0);
}

void SocialAuthenticationDebuggingConsoleView::OpenTestScene()
{
    // The debug panel is hidden first, so it does not stay open over the new screen.
    m_Debug.SetPanelVisible(false);
    OpenSocialAuthenticationTestScene(m_Navigator);
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Debugging
