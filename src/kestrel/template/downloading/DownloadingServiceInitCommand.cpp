/*
 * Prepares the downloading feature in two steps. BindDependencies tells the container which class
 * stands behind each interface, and InitServices then resolves those interfaces, so the bindings
 * must be made first. The factory learns its content types before the service is initialised.
 */
#include "kestrel/template/downloading/DownloadingServiceInitCommand.h"

#include "hosted/assetbundles/LocalAssetBundles.h"
#include "hosted/contentserver/ContentServer.h"
#include "kestrel/template/downloading/DownloadingService.h"
#include "kestrel/template/downloading/DownloadingServiceDownloaders.h"
#include "kestrel/template/downloading/DownloadingServiceEntityFactory.h"
#include "kestrel/template/downloading/DownloadingServiceServerAddress.h"

namespace Kestrel::Template::Features::Downloading {

void DownloadingServiceInitCommand::BindDependencies()
{
    Bind<IDownloadingServiceServerAddress>().FromInstance(DownloadingServiceServerAddressAsset::Instance().ToObject());
    Bind<Hosted::LocalAssetBundles, Hosted::IAssetBundles>().ToSelf();
    Bind<IDownloadingServiceEntityFactory>().To<DownloadingServiceEntityFactory>();
    BindLogger<DownloadingService, DownloadingServiceJsonDownloader>("DownloadingService");
    Bind<IDownloadingService>().To<DownloadingService>();
}

Task<> DownloadingServiceInitCommand::InitServices()
{
    namespace ContentTypes = DownloadingServiceConstants::ContentTypes;
    constexpr int MaxParallelDownloads = 4;

    Hosted::ContentServer::Start();

    auto& factory = Resolve<IDownloadingServiceEntityFactory>();
    factory.RegisterDownloader<DownloadingServiceJsonDownloader>(ContentTypes::Json);
    factory.RegisterIntegrityChecker<DownloadingServiceJsonIntegrityChecker>(ContentTypes::Json);
    // SVG shares the downloader of JSON, as only the check of the fetched content differs.
    factory.RegisterDownloader<DownloadingServiceJsonDownloader>(ContentTypes::Svg);
    factory.RegisterIntegrityChecker<DownloadingServiceSvgIntegrityChecker>(ContentTypes::Svg);
    // Bundles get no integrity checker here. The worker then receives null for it and skips the
    // checking steps around the transfer.
    factory.RegisterDownloader<DownloadingServiceAssetsDownloader>(ContentTypes::AssetBundle);
    // Runs once per service: a second Init throws, and so does a count of 0.
    Resolve<IDownloadingService>().Init(MaxParallelDownloads);
    return {};
}

} // namespace Kestrel::Template::Features::Downloading
