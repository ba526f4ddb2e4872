/*
 * Gathers the gold tile pictures in two stages: the built-in config is loaded by Init, and the
 * external one is appended once its download succeeds. GetIcon searches the joined list.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestGraphicsFactory.h"

#include "engine/core/Resources.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"

namespace Features::GoldDominoesChest {

using namespace GoldDominoesChestConstants;
using namespace Kestrel::Template::Features::Downloading;

Task<> GoldDominoesChestGraphicsFactory::Init()
{
    co_await AddItems(GraphicsFactoryInternalConfigResourcePath);
    TryDownload();
    // The first try may be refused or fail, so each later fetch signal tries again.
    m_Provider.OnGraphicsFetching.Subscribe(this, &GoldDominoesChestGraphicsFactory::TryDownload);
    m_Provider.AddAvailabilityProcessor(*this);
}

std::optional<std::string> GoldDominoesChestGraphicsFactory::GetIcon(int graphicsId) const
{
    // The first match wins, so a built-in picture goes before a downloaded one with the same id.
    const auto item = std::ranges::find(m_Items, graphicsId, &GoldGraphicsFactoryConfigItem::GraphicsId);
    return item == m_Items.end() ? std::nullopt : std::optional(item->Template);
}

Task<> GoldDominoesChestGraphicsFactory::AddItems(std::string assetKey)
{
    co_await Wait::NextFrame();
    const auto config = Resources::Load<GoldDominoesChestGraphicsProviderConfig>(assetKey);
    if (!config)
        throw InvalidOperationException("Can't find the gold tile pictures " + assetKey);
    m_Items.insert(m_Items.end(), config->Items.begin(), config->Items.end());
}

Task<> GoldDominoesChestGraphicsFactory::TryDownload()
{
    if (!m_Provider.CanDownload() || m_IsDownloading || m_IsExternalAvailable)
        co_return;

    m_IsDownloading = true;
    // Also lowers the flag after a failure, without which no retry could start.
    const ScopeGuard idle([this] { m_IsDownloading = false; });
    const std::string path = GraphicsFactoryExternalConfigResourcePath;
    const auto result = co_await m_Downloading.Download(DownloadingServiceScheme(
        path, path, GraphicsFactoryExternalDownloadPriority, DownloadingServiceConstants::ContentTypes::AssetBundle));
    if (!result.Succeeded())
        co_return;

    co_await AddItems(path);
    // Set only after the items are in the list, so the pictures aren't reported as available
    // before GetIcon can find them.
    m_IsExternalAvailable = true;
}

} // namespace Features::GoldDominoesChest
