#include "game/features/boosters/boostershuffle/BoosterShuffleService.h"

#include "game/features/board/mahjonggameboxtile/BoxTileConstants.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::BoosterShuffle {
namespace {

using namespace MahjongGame;

void TradePlaces(const DominoList& tiles, Random& random)
{
    std::vector<std::pair<Vector2Int, int>> places;
    for (const DominoPtr& tile : tiles)
        places.emplace_back(tile->Position, tile->LayerId);
    Game::Utils::CollectionsUtils::Shuffle(places, random);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        std::tie(tiles[i]->Position, tiles[i]->LayerId) = places[i];
}

/// Seeded games replay these draws, so their order is fixed: a size's turn comes with its first tile, even a box.
void Shuffle(const DominoList& board, Random& random)
{
    OrderedMap<Vector2Int, DominoList> tilesBySize;
    for (const DominoPtr& tile : board) {
        DominoList& group = tilesBySize[tile->Size];
        if (tile->Type != MahjongGameBoxTile::BoxTileConstants::TileType)
            group.push_back(tile);
    }
    for (const auto& [size, tiles] : tilesBySize)
        TradePlaces(tiles, random);
}

} // namespace

void BoosterShuffleService::UseShuffle(Random* random, const Json& extraParams)
{
    if (m_Board.IsBusy() || !PayAndAnnounce(extraParams))
        return;

    Shuffle(m_Board.Dominoes(), random ? *random : Random::Shared());
    OnAfterShuffle.SafeInvoke();
    m_Board.BoardUpdated();
}

/// Listeners still see the count that the shuffle is paid from; coins are charged first, as that can fail.
bool BoosterShuffleService::PayAndAnnounce(const Json& extraParams)
{
    if (m_Stock.Amount() > 0) {
        OnBeforeShuffle.SafeInvoke();
        return m_Stock.TryPay(extraParams);
    }
    if (!m_Stock.TryPay(extraParams))
        return false;
    OnBeforeShuffle.SafeInvoke();
    return true;
}

void BoosterShuffleService::UseShuffleByAds()
{
    if (!m_Board.IsBusy())
        m_Stock.EarnByAds([this](const Json& place) { UseShuffle(nullptr, place); });
}

} // namespace Features::BoosterShuffle
