/*
 * Declares the source of gold tile pictures and the config records it reads. It also answers the
 * graphics provider's question whether the pictures are available.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Features::GoldDominoesChest {

struct GoldGraphicsFactoryConfigItem {
    // The key that GetIcon searches for.
    int GraphicsId = 0;
    std::string Template;

    RECORD(GraphicsId, Template)
};

struct GoldDominoesChestGraphicsProviderConfig {
    std::vector<GoldGraphicsFactoryConfigItem> Items;

    RECORD(Items)
};

class GoldDominoesChestGraphicsFactory final : public IGoldDominoesChestGraphicsFactory,
                                               public MahjongGame::IMahjongGameGraphicsAvailabilityProcessor,
                                               public Owner {
public:
    GoldDominoesChestGraphicsFactory(MahjongGame::IMahjongGameGraphicsProvider& provider,
        Kestrel::Template::Features::Downloading::IDownloadingService& downloading)
        : m_Provider(provider), m_Downloading(downloading)
    {
    }

    Task<> Init() override;
    std::optional<std::string> GetIcon(int graphicsId) const override;
    // Ignores the id: availability hangs on the external config as a whole, not on a single
    // picture.
    bool IsAvailable(int) override { return m_IsExternalAvailable; }

private:
    // Takes the key by value because the coroutine waits a frame before using it.
    Task<> AddItems(std::string assetKey);
    Task<> TryDownload();

    // Held by reference, so both services have to outlive the factory.
    MahjongGame::IMahjongGameGraphicsProvider& m_Provider;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloading;
    /// The built-in ones first.
    std::vector<GoldGraphicsFactoryConfigItem> m_Items;
    // Keeps a second fetch signal from starting a parallel download.
    bool m_IsDownloading = false;
    bool m_IsExternalAvailable = false;
};

} // namespace Features::GoldDominoesChest
