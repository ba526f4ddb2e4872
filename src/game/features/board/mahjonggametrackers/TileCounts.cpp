/*
 * Counts tiles for the trackers' reports. Both public functions go through CountByCode, which
 * joins two lists of tiles, tallies them by type and translates the types into tracker codes. The
 * `measure` callback decides what is reported for a type: whole sets for CountSets, single tiles
 * for CountTiles. CountTiles also tallies the board by tile size.
 */
#include "game/features/board/mahjonggametrackers/TileCounts.h"

#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

namespace Features::MahjongGameTrackers {
namespace {

using namespace MahjongGame;
using namespace MahjongGameTrackersConstants;

bool IsHidden(const DominoPtr& tile)
{
    // A tile without the extension is not hidden, and a secret tile stops counting as hidden once
    // it is revealed.
    const auto secret = tile->TryGetExtension<MahjongGameSecretTile::SecretTileFeatureExtension>();
    return secret && !secret->SecretRevealed;
}

/// By code, in order of first appearance, and then the hidden faces. `measure` gets a type and its number of tiles.
OrderedMap<std::string, int> CountByCode(
    DominoList tiles, const DominoList& more, const std::function<int(const std::string&, int)>& measure)
{
    // `tiles` was taken by value, so appending leaves the caller's list as it was.
    tiles.insert(tiles.end(), more.begin(), more.end());

    OrderedMap<std::string, int> byType;
    for (const DominoPtr& tile : tiles)
        ++byType[tile->Type];

    OrderedMap<std::string, int> byCode;
    for (const auto& [type, count] : byType) {
        // A type that has no tracker code is left out of the report.
        if (const std::string* code = UniqMechTrackerNames.TryGet(type))
            byCode[*code] = measure(type, count);
    }
    // Hidden tiles are counted as tiles, without `measure`, and in addition to the count under
    // their own type. With none hidden, no entry is added.
    if (const auto hidden = static_cast<int>(std::ranges::count_if(tiles, IsHidden)); hidden > 0)
        byCode.try_emplace(UniqMechTrackerNames.at(SecretTileName), hidden);
    return byCode;
}

} // namespace

MahjongGameTrackerTilesCount CountSets(IMahjongService& board)
{
    const auto wholeSets = [&](const std::string& type, int count) {
        const int setSize = board.GetDominoTypeDestructionCount(type);
        // Integer division drops an unfinished set: 7 tiles in sets of 3 give 2. The check keeps a
        // set size of 0 from dividing.
        return setSize > 0 ? count / setSize : 0;
    };
    return {CountByCode(board.Dominoes(), board.MahjongHand().DominoesHand(), wholeSets)};
}

MahjongGameTrackerTilesCount CountTiles(const DominoList& board, const DominoList& hand)
{
    // The hand is not part of this tally. A tile of size 2 by 3 is counted under "(2, 3)".
    OrderedMap<std::string, int> bySize;
    for (const DominoPtr& tile : board)
        ++bySize[Format("({0}, {1})", tile->Size.x, tile->Size.y)];
    return {CountByCode(board, hand, [](const std::string&, int count) { return count; }), bySize};
}

} // namespace Features::MahjongGameTrackers
