#include "kestrel/template/userstate/debugging/UserStateDebuggingInitCommand.h"

namespace Kestrel::Template::UserState::Debugging {

namespace DebugScene = UserStateDebuggingConstants::DebugScene;

void UserStateDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void UserStateDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<UserStateDebuggingConsoleView>());
}

void UserStateDebuggingConsoleView::Describe(DebugOptions& options)
{
    options.Category("UserState");
    options
        .Action("UserState Test scene",
            [this] {
                m_Debug.SetPanelVisible(false);
                const auto current = m_Navigator.CurrentState();
                m_Navigator.Navigate(
                    DebugScene::Name, {{DebugScene::ParamPreviousSceneName, current ? current->Name() : ""}});
            })
        .Sort(0);
}

} // namespace Kestrel::Template::UserState::Debugging
