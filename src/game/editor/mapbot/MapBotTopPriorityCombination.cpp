/*
 * Builds pick lists from the board and the hand and chooses one of them as the bot's next move.
 * Tiles are first cut to a window of rows and grouped by key. Complete free groups give full
 * combinations; incomplete ones are matched with covered tiles that still show, whose covers
 * GetPath gathers. Both kinds pass through GetPossibleCombinations, which drops what is too heavy
 * for the hand, and a rule drawn by weight then selects from the rest. Nothing is cached between
 * calls, but each choice advances the shared random generator.
 */
#include "game/editor/mapbot/MapBotTopPriorityCombination.h"

#include "game/utils/CollectionsUtils.h"

namespace Features::MapBot {
namespace {

using namespace Game::Utils::CollectionsUtils;
using MahjongGame::MahjongDomino;
using MahjongGame::MahjongLayer;

/// Bounds the work of one move on a large board.
constexpr int MaxCombinations = 20;

std::int64_t WeightOf(const DominoList& tiles)
{
    // Summed in 64 bits, so that a long list of heavy tiles does not overflow.
    std::int64_t weight = 0;
    for (const auto& tile : tiles)
        weight += tile->Weight;
    return weight;
}

// A tile already listed keeps its first position, since one cover may lie over several tiles of a
// set.
void AppendNew(DominoList& list, const DominoList& tiles)
{
    for (const auto& tile : tiles) {
        if (std::ranges::find(list, tile) == list.end())
            list.push_back(tile);
    }
}

DominoGroups GroupFromTheTop(DominoList tiles)
{
    // Stable, so tiles of one layer stay in board order and the same board gives the same groups.
    // Layers 0, 2, 0 come out as 2, 0, 0.
    std::ranges::stable_sort(tiles, std::greater(), &MahjongDomino::LayerId);
    DominoGroups groups;
    for (auto& tile : tiles)
        groups[tile->Key()].push_back(tile);
    return groups;
}

} // namespace

DominoList MapBotTopPriorityCombination::TilesInWindow(const std::function<bool(const MahjongDomino&)>& wanted) const
{
    // Rows count downwards, so the largest y is the lowest row. With a lowest row of 20 and a
    // window height of 16, tiles from y 4 on are in the window.
    std::int64_t lowestRow = 0;
    for (const auto& tile : m_Board.Dominoes())
        lowestRow = std::max<std::int64_t>(lowestRow, tile->Position.y);

    DominoList tiles;
    for (const auto& tile : m_Board.Dominoes()) {
        if (tile->Position.y >= lowestRow - m_Config.BotWindowHeight && wanted(*tile))
            tiles.push_back(tile);
    }
    return tiles;
}

DominoList MapBotTopPriorityCombination::FreeTiles() const
{
    return TilesInWindow(&MahjongDomino::Unlocked);
}

DominoGroups MapBotTopPriorityCombination::FreeGroups() const
{
    return GroupFromTheTop(FreeTiles());
}

DominoList MapBotTopPriorityCombination::GetTopPriorityCombination(const DominoGroups& freeGroups)
{
    const auto combinations = GetCollectableFullCombinations(freeGroups);
    if (combinations.empty())
        return ChoosePartCombination(GetPartCombinations(freeGroups, false));

    const auto rules = GetShuffledKeys(m_Config.MapBotCombinationSelectWeights, m_Random);
    // With no rule to draw, the answer is empty even though sets were found.
    if (rules.empty())
        return {};
    return MapBotCombinationSelectRules::SelectFullCombination(
        rules.front(), combinations, m_Random, m_Config.CombinationSelectWeights);
}

DominoList MapBotTopPriorityCombination::GetTopPriorityCombinationByHand()
{
    // The groups are tiles already held, so the answer lists only what is still to be picked.
    return ChoosePartCombination(GetPartCombinations(m_Board.MahjongHand().DominoesByTypeId(), true));
}

DominoList MapBotTopPriorityCombination::ChoosePartCombination(const std::vector<DominoList>& pickLists)
{
    if (pickLists.empty())
        return {};
    const auto rules = GetShuffledKeys(m_Config.MapBotPartCombinationSelectWeights, m_Random);
    if (rules.empty())
        return {};
    return MapBotCombinationSelectRules::SelectPartCombination(
        rules.front(), pickLists, m_Random, m_Config.CombinationSelectWeights);
}

std::vector<DominoList> MapBotTopPriorityCombination::GetCollectableFullCombinations(
    const DominoGroups& freeGroups) const
{
    std::vector<DominoList> combinations;
    for (const auto& [key, tiles] : freeGroups) {
        // The set size depends on the tile type. Five free tiles of a type that needs three give
        // up to ten sets, each weighed on its own.
        const int setSize = m_Board.GetDominoTypeDestructionCount(key.Type);
        if (std::ssize(tiles) >= setSize)
            GetPossibleCombinations(Combinations(tiles, setSize, MaxCombinations), {}, combinations);
    }
    return combinations;
}

std::vector<DominoList> MapBotTopPriorityCombination::GetPartCombinations(
    const DominoGroups& groups, bool areInHand) const
{
    // A free group holds every free tile of its key already.
    const auto inSight = GroupFromTheTop(TilesInWindow([&](const MahjongDomino& tile) {
        // For the hand, each free tile passes whatever its key, because keys without a group are
        // not looked up below.
        return tile.Unlocked ? areInHand : groups.contains(tile.Key()) && IsDominoVisible(tile);
    }));

    std::vector<DominoList> pickLists;
    for (const auto& [key, tiles] : groups) {
        const int missing = m_Board.GetDominoTypeDestructionCount(key.Type) - static_cast<int>(tiles.size());
        const DominoList* candidates = inSight.TryGet(key);
        // A cheap refusal before any path is searched: the missing tiles alone must fit, taking
        // the first tile's weight for each. With room for 5 and a weight of 3, two missing tiles
        // need 6 and the group is skipped.
        if (!candidates || std::ssize(*candidates) < missing
            || FreeWeight() < std::int64_t{tiles.front()->Weight} * missing)
            continue;

        // With one tile missing, each candidate is tried, beyond the usual cap. A complete free
        // group that was too heavy can bring missing to zero or below; it takes this branch too,
        // so Combinations is not asked for a set of that size.
        const bool isOneByOne = missing < 2 && !areInHand;
        const auto sets = isOneByOne ? Combinations(*candidates, 1, static_cast<int>(candidates->size()))
                                     : Combinations(*candidates, missing, MaxCombinations);
        GetPossibleCombinations(sets, areInHand ? DominoList() : tiles, pickLists);
    }
    return pickLists;
}

void MapBotTopPriorityCombination::GetPossibleCombinations(
    const std::vector<DominoList>& candidateSets, const DominoList& base, std::vector<DominoList>& pickLists) const
{
    const auto freeWeight = FreeWeight();
    for (const auto& set : candidateSets) {
        DominoList picks = base;
        for (const auto& tile : set) {
            DominoList path;
            if (!tile->Unlocked)
                GetPath(*tile, path);
            path.push_back(tile);
            // A cover shared by two tiles of the set is picked, and weighed, once.
            AppendNew(picks, path);
        }
        if (WeightOf(picks) <= freeWeight)
            pickLists.push_back(std::move(picks));
    }
}

// Gathers the covers of a tile and, recursively, the covers of those. Each step looks only at
// higher layers, so the recursion ends at the top one.
void MapBotTopPriorityCombination::GetPath(const MahjongDomino& tile, DominoList& accumulated) const
{
    const std::size_t firstCover = accumulated.size();
    for (const auto& layer : LayersAbove(tile))
        AppendNew(accumulated, layer.IsSectorOccupiedBy(tile.Position, tile.Size));

    const auto& hand = m_Board.MahjongHand();
    // Once there are more covers than free slots the search stops early. If tiles weigh at least
    // one, such a list is over the free weight and GetPossibleCombinations drops it anyway.
    const auto freeSlots = hand.Size - std::ssize(hand.DominoesHand());
    // The end is fixed before the loop because nested calls append to the same list, and this call
    // walks only the covers it added itself.
    for (std::size_t i = firstCover, end = accumulated.size(); i < end && std::ssize(accumulated) <= freeSlots; ++i) {
        // The pointer is copied, since an append in the nested call may reallocate the list.
        if (const DominoPtr cover = accumulated[i]; !cover->Unlocked)
            GetPath(*cover, accumulated);
    }
}

// One uncovered cell is enough. A tile of 2 by 2 cells with three of them covered is visible; with
// all four covered, even by different layers, it is not.
bool MapBotTopPriorityCombination::IsDominoVisible(const MahjongDomino& tile) const
{
    const auto above = LayersAbove(tile);
    for (int y = 0; y < tile.Size.y; ++y) {
        for (int x = 0; x < tile.Size.x; ++x) {
            const Vector2Int cell = tile.Position + Vector2Int{x, y};
            if (std::ranges::none_of(
                    above, [&](const MahjongLayer& layer) { return layer.IsSectorOccupied(cell, {1, 1}); }))
                return true;
        }
    }
    return false;
}

std::span<const MahjongLayer> MapBotTopPriorityCombination::LayersAbove(const MahjongDomino& tile) const
{
    // For a tile in the last layer the offset equals the layer count, which subspan accepts and
    // answers with an empty span.
    return std::span<const MahjongLayer>(m_Board.Layers()).subspan(tile.LayerId + 1);
}

} // namespace Features::MapBot
