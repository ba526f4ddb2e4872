/*
 * Checks a map before it is played and throws `InvalidMapException` at the first problem.
 * `ValidateGrid` tests the size, then the layer and the area of each place. `ValidateMap` runs it
 * first and then adds what play needs: tiles, an area, a cell on the screen, a type and a bearable
 * weight. Both reach the places through `ForEachPlace`, which calls itself for boxes inside boxes.
 */
#include "game/features/board/mahjonggame/MahjongDominoMap.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/MahjongLayer.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGame {
namespace {

// Far above any real board; they keep a damaged file from asking for gigabytes.
constexpr int MaxSide = 200;
// Inclusive, as is `MaxSide`: layer 200 passes and 201 is rejected.
constexpr int MaxLayerId = 200;

using PlaceCheck = std::function<void(const MahjongDomino& place, Vector2Int footprint)>;

/// Visits every spot that a tile can come to lie on: the tiles' own, and those that their boxes fill.
void ForEachPlace(const DominoList& tiles, const PlaceCheck& check)
{
    for (const DominoPtr& tile : tiles) {
        check(*tile, tile->Size);
        const auto& box = tile->BoxTileExtension;
        if (!box)
            continue;
        // Every queued tile is tried at every place, so 3 places and 4 queued tiles make 15
        // checks: each place once with the standard size and four times with a queued one.
        for (const DominoPtr& place : box->Positions()) {
            check(*place, MahjongConstants::StandardTileSize);
            for (const DominoPtr& queued : box->Dominoes())
                check(*place, queued->Size);
        }
        ForEachPlace(box->Boxes(), check);
    }
}

[[noreturn]] void Reject(const MahjongDomino& tile, std::string_view problem)
{
    throw InvalidMapException(Format("The tile at {0} on layer {1} {2}", tile.Position, tile.LayerId, problem));
}

} // namespace

CellRange CellRange::OfAxis(int length)
{
    constexpr int margin = 3;
    // The default length of 20 gives 3 to 16, which is 14 cells. A length of 12 gives 0 to 11, and
    // 0 gives 0 to -1, a range that contains nothing.
    return length == MahjongDominoMap::DefaultSide ? CellRange{margin, length - margin - 1} : CellRange{0, length - 1};
}

void ValidateGrid(const MahjongDominoMap& map)
{
    if (std::min(map.Size.x, map.Size.y) < 0 || std::max(map.Size.x, map.Size.y) > MaxSide)
        throw InvalidMapException(Format("A map can't have the size {0}", map.Size));

    ForEachPlace(map.Dominoes, [&](const MahjongDomino& place, Vector2Int footprint) {
        if (place.LayerId < 0 || place.LayerId > MaxLayerId)
            Reject(place, "is on an impossible layer");
        if (!IsSectorInside(place.Position, footprint, map.Size))
            Reject(place, "reaches outside the grid");
    });
}

void ValidateMap(const MahjongDominoMap& map)
{
    ValidateGrid(map);
    if (map.Dominoes.empty())
        throw InvalidMapException("The map has no tiles");

    const CellRange columns = CellRange::OfAxis(map.Size.x);
    const CellRange rows = CellRange::OfAxis(map.Size.y);
    ForEachPlace(map.Dominoes, [&](const MahjongDomino& place, Vector2Int footprint) {
        if (footprint.x <= 0 || footprint.y <= 0)
            Reject(place, "has no area");
        // Only the top left cell has to be in range: on a default map a tile two columns wide
        // passes at column 16, though it covers column 17 as well.
        if (!columns.Contains(place.Position.x) || !rows.Contains(place.Position.y))
            Reject(place, "has no cell on the screen");
    });

    for (const DominoPtr& tile : MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes(map.Dominoes)) {
        // Without a type it has no face either: it would be an invisible tile that never clears.
        if (tile->Type.empty() || tile->Type == MahjongDominoDefaultConstants::NoneTileName)
            Reject(*tile, "is a place that no rule has filled");
        if (tile->Weight > MahjongConstants::ExtendedHandSize)
            Reject(*tile, "is too heavy for any hand");
    }
}

} // namespace Features::MahjongGame
