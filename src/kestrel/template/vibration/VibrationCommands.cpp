/*
 * Wires vibration into the application through two feature commands. The first binds the adapter
 * factory and the vibration system, then initializes that system; the second registers a debug
 * screen and a console action that opens it. Both uses of the screen go through one constant, so
 * the name that is registered and the name that is navigated to stay equal.
 */
#include "kestrel/template/vibration/VibrationCommands.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/vibration/VibrationAdapterAndroid.h"

namespace Kestrel::Template::Features::Vibration {
namespace {

using namespace Platform::Vibration;

constexpr auto DebugScreen = "VibrationDebugging";

class VibrationDebugOptions : public IOptionContainer {
public:
    VibrationDebugOptions(Platform::Navigator::INavigator& navigator, IDebugService& debug)
        : m_Navigator(navigator), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Utilities");
        // The action keeps this object's pointer, so the object must outlive the registered
        // option.
        options.Action("Test vibration", [this] {
            m_Debug.SetPanelVisible(false);
            // Skipped when the debug screen is already open, which also keeps PreviousScene from
            // naming the debug screen itself.
            if (const std::string current = m_Navigator.CurrentState()->Name(); current != DebugScreen)
                m_Navigator.Navigate(DebugScreen, {{"PreviousScene", current}});
        });
    }

private:
    Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

} // namespace

void VibrationInitCommand::BindDependencies()
{
    Bind<IVibrationAdapterFactory>().To<VibrationAdapterFactory>();
    Bind<IVibrationSystem>().To<VibrationSystem>();
}

Task<> VibrationInitCommand::InitSystems()
{
    Resolve<IVibrationSystem>().Init();
    return {};
}

void VibrationDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScreen, .SceneName = "Test Vibration"});
}

void VibrationDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<VibrationDebugOptions>());
}

} // namespace Kestrel::Template::Features::Vibration
