/*
 * Binds the share link feature to its implementations and brings it up in two stages, services
 * first and then the auto-display system. The sheet and the chooser come from `Hosted::Share`, and
 * the rest is the feature's own.
 */
#include "game/features/sharelink/ShareLink.h"
#include "hosted/share/LocalShareChooser.h"
#include "hosted/share/views/ShareSheet.h"

namespace Features::ShareLink {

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
    Resolve<IShareLinkAnalyticsService>().Init();
    // It joins the activations as it is made.
    Resolve<IShareLinkAutoDisplayService>();
    // The auto-display service was resolved only to have it created, so its result is dropped;
    // without that line it would not join the activations here.
    return {};
}

Task<> ShareLinkInitCommand::InitSystems()
{
    Resolve<IShareLinkAutoDisplaySystem>().Init();
    return {};
}

} // namespace Features::ShareLink
