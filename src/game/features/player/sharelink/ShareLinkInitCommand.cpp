/*
 * Wires the share-link feature into the game: it binds each interface to its implementation,
 * starts the services and then the display system, and adds a debug switch for the share sheet.
 * InitServices resolves the auto-display service without keeping it, since its constructor does
 * the joining.
 */
#include "engine/console/IDebugService.h"
#include "game/features/player/sharelink/ShareLink.h"
#include "hosted/share/LocalShareChooser.h"
#include "hosted/share/views/ShareSheet.h"

namespace Features::ShareLink {
namespace {

/// Whether the phone's share sheet refuses.
class ShareDebugOptions final : public IOptionContainer {
    void Describe(DebugOptions& options) override
    {
        options.Category("Share");
        // Both callbacks go to the stored settings, so the options object keeps no state and the
        // switch shows the value as it is now.
        options.Switch(
            "Share sheet refuses", [] { return Hosted::Share::ShareSettings::Read().Refuse; },
            [](bool refuse) { Hosted::Share::ShareSettings{.Refuse = refuse}.Write(); });
    }
};

} // namespace

void ShareLinkInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(std::make_shared<ShareDebugOptions>());
}

void ShareLinkInitCommand::BindDependencies()
{
    Bind<Hosted::Share::IShareSheet>().To<Hosted::Share::ShareSheet>();
    Bind<Hosted::Share::IShareChooser>().To<Hosted::Share::LocalShareChooser>();
    Bind<IShareLinkPlatformAdapterFactory>().To<ShareLinkPlatformAdapterFactory>();
    Bind<IShareLinkService>().To<ShareLinkService>();
    Bind<IShareLinkAutoDisplayService>().To<ShareLinkAutoDisplayService>();
    Bind<IShareLinkAnalyticsService>().To<ShareLinkAnalyticsService>();
    Bind<IShareLinkAutoDisplaySystem>().To<ShareLinkAutoDisplaySystem>();
}

Task<> ShareLinkInitCommand::InitServices()
{
    Resolve<IShareLinkService>().Init();
    // Subscribes to the display system's events here; the system registers itself for display only
    // in InitSystems.
    Resolve<IShareLinkAnalyticsService>().Init();
    // It joins the activations as it is made.
    Resolve<IShareLinkAutoDisplayService>();
    return {};
}

Task<> ShareLinkInitCommand::InitSystems()
{
    Resolve<IShareLinkAutoDisplaySystem>().Init();
    return {};
}

} // namespace Features::ShareLink
