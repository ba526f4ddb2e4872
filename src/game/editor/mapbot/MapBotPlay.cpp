/*
 * Plays one map on the real board by clicking tiles until the board is empty or no step can go on.
 * Each iteration asks for picks in a fixed order: urgent tiles, then a set for the board or the
 * hand, then a single filler tile, and at last a booster, which ends the play. Collect clicks the
 * picks, while handlers on the board's click events count what happens to the hand and the gold
 * tiles. Counters gather in m_Result, and TrackEvent copies them at the start, after a booster and
 * at the end.
 */
#include "game/editor/mapbot/MapBotPlay.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::MapBot {
namespace {

using namespace Game::Utils::CollectionsUtils;
using MahjongGame::MahjongDomino;
using MahjongGame::MahjongConstants::GoldTileIndex;

constexpr std::string_view BoxTile = "BoxTile";
constexpr std::string_view SwapTile = "SwapTile";

/// Null unless the tile is gold.
auto GoldOf(const MahjongDomino& tile)
{
    return tile.Id == GoldTileIndex ? tile.TryGetExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>()
                                    : nullptr;
}

} // namespace

MapBotPlay::MapBotPlay(MahjongGame::IMahjongService& board, const MapBotConfig& config,
    const std::vector<std::string>& priorityTypes, Booster useBooster)
    : m_Board(board),
      m_Config(config),
      m_PriorityTypes(priorityTypes),
      m_UseBooster(std::move(useBooster)),
      m_Random(config.Seed),
      m_Chooser(board, config, m_Random)
{
    board.OnBeforeClick.Subscribe(this, &MapBotPlay::BeforeClick);
    if (config.Debug)
        board.OnAfterClick.Subscribe(this, &MapBotPlay::TrackSnapshotForDebug);
}

MapBotResult MapBotPlay::Run(const MahjongGame::MahjongDominoMap& map)
{
    // Kept for the debug snapshots, which join it with the tiles left on the board.
    m_GridSize = map.Size;
    m_Board.StartGame(map);
    TrackEvent("start");

    // An iteration returns false when no click succeeded or a booster was the last resort. A map
    // without tiles passes with no iteration at all.
    while (!m_Board.Dominoes().empty() && BotMakeOneIteration()) {
    }

    m_Result.Status = m_Board.Dominoes().empty() ? MapBotResult::StatusType::Passed : MapBotResult::StatusType::Failed;
    TrackEvent("completed");
    // The result is moved out, so a play object serves for one run.
    return std::move(m_Result);
}

bool MapBotPlay::BotMakeOneIteration()
{
    const auto freeGroups = m_Chooser.FreeGroups();
    DominoList picks = TakeUrgentDominoes(freeGroups);
    if (picks.empty())
        picks = TakeDominoesFromHandOrField(freeGroups);
    if (!picks.empty())
        return Collect(std::move(picks));
    // With the default limit of 6, a hand of weight 5 takes one more tile and a hand of weight 6
    // goes on to the booster. If no tile can be taken, Collect gets an empty list and the play
    // ends without a booster.
    if (m_Board.MahjongHand().Weight() < m_Config.FillHandCountBeforeBuster)
        return Collect(FillHandWhenNoAvailableCombinations());

    if (!m_Config.DisableBoosterUsage)
        UseBooster();
    return false;
}

DominoList MapBotPlay::TakeUrgentDominoes(const DominoGroups& freeGroups) const
{
    const auto takeFirstGroup = [&](auto isWanted) {
        const auto found = std::ranges::find_if(freeGroups, isWanted, &DominoGroups::value_type::first);
        return found == freeGroups.end() ? DominoList() : TakeWhatFits(found->second);
    };

    DominoList picks;
    if (m_Config.GoldDominoesPriority)
        picks = takeFirstGroup([](const auto& key) { return key.Id == GoldTileIndex; });
    // The types are tried in their order of priority until one yields picks. A type whose group is
    // trimmed to nothing lets the next one have its turn.
    for (auto type = m_PriorityTypes.begin(); picks.empty() && type != m_PriorityTypes.end(); ++type)
        picks = takeFirstGroup([&](const auto& key) { return key.Type == *type; });
    return picks;
}

DominoList MapBotPlay::TakeWhatFits(DominoList group) const
{
    // One tile is left out for each unit of weight too many.
    const auto excess = std::ssize(group) * group.front()->Weight - m_Chooser.FreeWeight();
    // Four tiles of weight 1 with room for 3 give an excess of 1, so the last tile is dropped. The
    // clamp keeps the whole group when there is room to spare, and stops the size from going below
    // zero when the excess is larger than the group.
    group.resize(group.size() - std::clamp<std::int64_t>(excess, 0, std::ssize(group)));
    return group;
}

DominoList MapBotPlay::TakeDominoesFromHandOrField(const DominoGroups& freeGroups)
{
    // With gold priority on, gold tiles in the hand do not count, so a hand of nothing else is
    // treated as empty and the choice is made from the board.
    const bool isHandEmpty = std::ranges::all_of(m_Board.MahjongHand().DominoesHand(),
        [&](const DominoPtr& tile) { return m_Config.GoldDominoesPriority && tile->Id == GoldTileIndex; });
    if (isHandEmpty)
        return m_Chooser.GetTopPriorityCombination(freeGroups);

    // The weights set the order in which the destinations are tried. The next one is tried only
    // when the one before offers no picks.
    for (const auto destination : GetShuffledKeys(m_Config.MapBotCombinationDestinationWeights, m_Random)) {
        auto picks = destination == MapBotCombinationDestinationType::Field
            ? m_Chooser.GetTopPriorityCombination(freeGroups)
            : m_Chooser.GetTopPriorityCombinationByHand();
        if (!picks.empty())
            return picks;
    }
    return {};
}

DominoList MapBotPlay::FillHandWhenNoAvailableCombinations()
{
    DominoList candidates = m_Chooser.FreeTiles();
    if (m_Config.TakeLowestIconsFirst) {
        // Tiles too heavy for the hand go first, so the lowest row is sought among those that fit.
        std::erase_if(
            candidates, [room = m_Chooser.FreeWeight()](const DominoPtr& tile) { return tile->Weight > room; });
        // A larger y is lower on the board: candidates in rows 3, 7 and 7 leave the two in row 7,
        // and one of them is drawn.
        int lowestRow = 0;
        for (const auto& tile : candidates)
            lowestRow = std::max(lowestRow, tile->Position.y);
        std::erase_if(candidates, [&](const DominoPtr& tile) { return tile->Position.y != lowestRow; });
    }
    return candidates.empty() ? DominoList() : DominoList{GetRandomElement(candidates, m_Random)};
}

bool MapBotPlay::Collect(DominoList picks)
{
    if (picks.empty())
        return false;
    // Counted before the loop, which takes the picks out one by one.
    TrackAdditiveDominoes(picks);

    bool hasProgressed = false;
    for (;;) {
        // The search starts from the front after each click, since a click may unlock a pick that
        // was passed over. Picks that stay locked, and box tiles, are left when nothing else can
        // be clicked.
        const auto next =
            std::ranges::find_if(picks, [](const DominoPtr& tile) { return tile->Unlocked && tile->Type != BoxTile; });
        if (next == picks.end())
            return hasProgressed;
        const DominoPtr tile = *next;
        // A pick leaves the list even if its click is refused, so the loop cannot try the same
        // entry forever.
        picks.erase(next);

        // The place is noted before the click, because it is needed afterwards to find what took
        // the swap tile's place.
        const Vector2Int position = tile->Position;
        const int layer = tile->LayerId;
        // After a refused click the tile in that place would be the swap tile itself, again and again.
        if (!m_Board.Click(tile))
            continue;
        hasProgressed = true;
        if (tile->Type != SwapTile)
            continue;
        const auto& board = m_Board.Dominoes();
        const auto swapped = std::ranges::find_if(
            board, [&](const DominoPtr& other) { return other->Position == position && other->LayerId == layer; });
        // The tile now at the same position and layer joins the picks, and is clicked in its turn
        // if it is unlocked.
        if (swapped != board.end())
            picks.push_back(*swapped);
    }
}

void MapBotPlay::UseBooster()
{
    const auto type = GetRandomKey(m_Config.MapBotBoosterTypeWeights, m_Random);
    m_UseBooster(type, m_Random);
    // The booster is recorded after its use and before the event, so the event's counters include
    // it and its tile counts show the board as the booster left it.
    m_Result.UsedBoosterTypes.push_back(type);
    ++m_Result.UsedBoostersByType[type];
    TrackEvent("booster_used");
}

void MapBotPlay::TrackAdditiveDominoes(const DominoList& tiles)
{
    // The last tile stands for the set being collected. A list that looks like X, A, A, A has one
    // tile unlike its last, so the count for 1 goes up. Collect has already turned away empty
    // lists.
    const auto unlike =
        std::ranges::count_if(tiles, [&](const DominoPtr& tile) { return !tile->IsSameDominoVisual(*tiles.back()); });
    ++m_Result.AdditiveDominoes[static_cast<int>(unlike)];
}

void MapBotPlay::BeforeClick(const DominoPtr& tile)
{
    // The clicked tile is not in the hand yet, hence the 1: a hand of 3 is counted as 4.
    ++m_Result.HandsStatus[static_cast<int>(m_Board.MahjongHand().DominoesHand().size()) + 1];
    if (const auto gold = GoldOf(*tile))
        ++(gold->Expired() ? m_Result.GoldDominoesWasted : m_Result.GoldDominoesCollected);
}

void MapBotPlay::TrackSnapshotForDebug()
{
    // The tiles are cloned because the play goes on changing them. Both lists grow together, so
    // the same index gives the board and the hand after one click.
    m_Result.DebugSteps.push_back({m_GridSize, CloneAll(m_Board.Dominoes())});
    m_Result.DebugHands.push_back(CloneAll(m_Board.MahjongHand().DominoesHand()));
}

void MapBotPlay::TrackEvent(std::string name)
{
    // Only the counters are copied from the result, so later picks do not alter an event already
    // recorded. The gold counted below is what still lies on the board, apart from the gold
    // already picked.
    MapBotResult::MapBotEvent event{m_Result, std::move(name), static_cast<int>(m_Board.Dominoes().size())};
    for (const auto& tile : m_Board.Dominoes()) {
        if (const auto gold = GoldOf(*tile))
            ++(gold->Expired() ? event.CurrentGoldDominoesExpiredCount : event.CurrentGoldDominoesCount);
    }
    m_Result.Events.push_back(std::move(event));
}

} // namespace Features::MapBot
