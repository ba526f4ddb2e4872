/*
 * Moves tiles from the highest layer of the board to the hand on listed levels. The level list is
 * read on each call, while the maximum is cached and refreshed with every configuration update.
 */
#include "game/features/board/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerService.h"

#include <ranges>

namespace Features::MahjongGameCollectTopLayer {

using namespace MahjongGame;
using namespace MahjongGameCollectTopLayerConstants;

void MahjongGameCollectTopLayerService::Init()
{
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, &MahjongGameCollectTopLayerService::RefreshMaximum);
    RefreshMaximum();
}

MahjongGameCollectTopLayerRemoteConfig MahjongGameCollectTopLayerService::RemoteConfig() const
{
    // With no configuration the maximum is 5, but Levels stays empty and the rule is off.
    return m_ConfigService.GetDataOrDefault<MahjongGameCollectTopLayerRemoteConfig>(
        MahjongGameCollectTopLayerRemoteConfigKey, {.MaxToCollect = MahjongGameCollectTopLayerMaxDominoesTaken});
}

void MahjongGameCollectTopLayerService::CollectTopLayerDominoes()
{
    const auto levels = RemoteConfig().Levels;
    DominoList tiles = m_MahjongService.Dominoes();
    // The check for an empty board also protects the search for the maximum below.
    if (!levels || std::ranges::count(*levels, m_UserProgressService.GetLevel()) == 0 || tiles.empty())
        return;

    const int topLayer = std::ranges::max(tiles, {}, &MahjongDomino::LayerId)->LayerId;
    std::erase_if(tiles, [&](const DominoPtr& tile) { return tile->LayerId != topLayer; });
    // A negative maximum counts as 0, since take needs a count of at least 0.
    for (const DominoPtr& tile : tiles | std::views::take(std::max(m_MaxToCollect, 0)))
        m_MahjongService.AddDominoToHandImmediately(tile);
    m_MahjongService.BoardUpdated();
}

} // namespace Features::MahjongGameCollectTopLayer
