/*
 * Wires the ad test tools into the game: the reward totals, the navigator state of the test screen
 * and the entries of the debug panel. The panel entry opens the state that InitNavigation()
 * registers. Besides that, a monitor passes each change of the panel's visibility on to the
 * service, so that the banner gives way to the panel.
 */
#include "kestrel/template/advertising/debugging/AdvertisingServiceDebuggingInitCommand.h"

#include "hosted/admediation/LocalAdMediationDebugOptions.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/advertising/debugging/AdvertisingDebugNavigation.h"
#include "kestrel/template/advertising/debugging/AdvertisingDebuggingCurrencyContainer.h"

namespace Kestrel::Template::Advertising {
namespace {

// Keeps plain references, so the navigator, the service and the debug service have to outlive the
// options.
class AdvertisingDebugConsoleView final : public IOptionContainer {
public:
    AdvertisingDebugConsoleView(
        Platform::Navigator::INavigator& navigator, IAdvertisingService& service, IDebugService& debug)
        : m_Navigator(navigator), m_Service(service), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Ads");
        options.Action("Ads: Test scene", [this] {
            // The panel is closed before the navigation, so that it does not cover the screen it
            // opens.
            m_Debug.SetPanelVisible(false);
            OpenTestScreen(m_Navigator);
        });
        options.Action("Ads: Hide banner", [this] { m_Service.HideBanner(); }).Sort(1);
    }

private:
    Platform::Navigator::INavigator& m_Navigator;
    IAdvertisingService& m_Service;
    IDebugService& m_Debug;
};

// Does its work in the constructor, through one subscription; it has no state of its own.
class AdvertisingServiceDebuggingBannerToConsoleMonitor final : public Owner {
public:
    AdvertisingServiceDebuggingBannerToConsoleMonitor(IDebugService& debug, IAdvertisingServiceDebugger& debugger)
    {
        // The lambda holds the debugger by reference, so the debugger has to live as long as the
        // subscription.
        debug.PanelVisibilityChanged.Subscribe(
            this, [&debugger](bool isVisible) { debugger.HideBannerBecauseOfConsole(isVisible); });
    }
};

} // namespace

void AdvertisingServiceDebuggingInitCommand::BindDependencies()
{
    // Made now, so that it counts from the start of the run.
    Bind<IAdvertisingDebuggingCurrencyContainer>().FromReference(Create<AdvertisingDebuggingCurrencyContainer>());
}

void AdvertisingServiceDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    namespace DebugScene = AdvertisingServiceDebuggingConstants::DebugScene;
    // OpenTestScreen() navigates by Name and not by SceneName, so this registration must use the
    // same constant.
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void AdvertisingServiceDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    // The result is not needed here, since the monitor acts only through its subscription.
    Create<AdvertisingServiceDebuggingBannerToConsoleMonitor>();
    debug.AddOptionContainer(Instantiate<AdvertisingDebugConsoleView>());
    debug.AddOptionContainer(Instantiate<Hosted::AdMediation::LocalAdMediationDebugOptions>());
}

} // namespace Kestrel::Template::Advertising
