/*
 * Opens the way to the offers' test scene from the debug console. InitNavigation registers the
 * scene's state with the navigator, and InitDebug gives the console an option whose action goes to
 * that state, passing along the name of the one it leaves.
 */
#include "kestrel/template/offers/debugging/OffersDebuggingInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Kestrel::Template::Features::Offers::Debugging {

namespace DebugScene = OffersDebuggingConstants::DebugScene;

namespace {

class DebugView final : public IOptionContainer {
public:
    DebugView(Platform::Navigator::INavigator& navigator, IDebugService& debug) : m_Navigator(navigator), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Offers");
        // The action captures this, so the view has to live as long as the console can run it.
        options.Action("Open Offers Test Scene", [this] {
            m_Debug.SetPanelVisible(false);
            const auto current = m_Navigator.CurrentState();
            const std::string previous = current ? current->Name() : "";
            // Inside the test scene the action only hides the panel; navigating again would pass
            // the scene as its own predecessor.
            if (previous != DebugScene::Name)
                m_Navigator.Navigate(DebugScene::Name, {{DebugScene::ParamPreviousSceneName, previous}});
        });
    }

private:
    Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

} // namespace

void OffersDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void OffersDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<DebugView>());
}

} // namespace Kestrel::Template::Features::Offers::Debugging
