/*
 * Wires the game's advertising into the container and starts it. The pre-init command binds the
 * placement factory, and the main command binds the system and the resume observer, then
 * initialises them in that order. A debug option shows the banner together with a popup.
 */
#include "game/features/economy/advertising/AdvertisingInitCommands.h"

#include "engine/console/IDebugService.h"
#include "game/features/economy/advertising/AdvertisingAppResumeObserver.h"
#include "game/features/economy/advertising/AdvertisingSystem.h"
#include "game/features/economy/advertising/GameAdvertisingPlacement.h"
#include "kestrel/template/safezone/ISafeZoneService.h"

namespace Features::Advertising {

using namespace Kestrel::Platform::PopupManager;
using Kestrel::Template::Advertising::IAdvertisingService;

namespace {

class AdvertisingDebugView final : public IOptionContainer {
public:
    AdvertisingDebugView(IPopupManager& popupManager, IAdvertisingService& service)
        : m_PopupManager(popupManager), m_Service(service)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("Ads");
        options.Action("Ads: Banner+Popup", [this] { ShowBannerAndPopup(); }).Sort(1);
    }

private:
    // Calls the advertising service directly, so AdvertisingSystem's block reasons and its check
    // for open popups do not hold the banner back. The popup is requested without waiting for the
    // banner.
    void ShowBannerAndPopup()
    {
        m_Service.ShowBanner();
        m_PopupManager.ShowPopup("Features/Settings/SettingsPopupView", ShowParams::Silent(PopupLayers::Game));
    }

    IPopupManager& m_PopupManager;
    IAdvertisingService& m_Service;
};

} // namespace

void AdvertisingPreInitCommand::BindDependencies()
{
    // This factory creates GameAdvertisingPlacement objects, which add the minimum level to the
    // framework's own conditions.
    Bind<Kestrel::Template::Advertising::IAdvertisingPlacementFactory>().To<AdvertisingPlacementFactory>();
}

void AdvertisingInitCommand::BindDependencies()
{
    Bind<IAdvertisingSystem>().To<AdvertisingSystem>();
    Bind<IAdvertisingAppResumeObserver>().To<AdvertisingAppResumeObserver>();
}

Task<> AdvertisingInitCommand::InitSystems()
{
    // The banner can come up before the first screen exists, and the safe zone must hear of that.
    GetContainer().TryResolve<Kestrel::Template::UI::SafeZone::ISafeZoneService>();

    // Subscribes to popup changes and makes the first banner decision, before the observer can
    // pass on a return from the background.
    Resolve<IAdvertisingSystem>().Init();
    Resolve<IAdvertisingAppResumeObserver>().Init();
    return {};
}

void AdvertisingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<AdvertisingDebugView>());
}

} // namespace Features::Advertising
