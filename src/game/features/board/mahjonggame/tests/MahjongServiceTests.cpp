/*
 * The rules of a board are played through on small maps: which tiles are locked, what a click
 * does, when the hand clears or overflows, and when a map is completed or failed. Start gives a
 * map to the service and returns the service's own tiles, which the tests then click, remove or
 * move. Each event adds its name to one list, so the order of events is checked along with the
 * state. The last test leaves the service aside and checks how a list of tiles is copied.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongDominoListCopy.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "support/BoardSolver.h"
#include "support/RuleTest.h"
#include "support/TestBoards.h"

namespace Features::MahjongGame {
namespace {

using namespace Testing;
using Events = std::vector<std::string>;

class BoardRules : public RuleTest {
protected:
    BoardRules()
    {
        m_Rules.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
        Record(m_Rules.OnBeforeClick, "before");
        Record(m_Hand.OnAddDominoToHand, "added");
        Record(m_Hand.OnFireDominoesInHand, "fired");
        Record(m_Hand.OnForceFireDominoesInHand, "force-fired");
        Record(m_Rules.OnAfterClick, "after");
        Record(m_Rules.OnMapCompleted, "completed");
        Record(m_Rules.OnHandOverflow, "overflow");
        Record(m_Rules.OnMapFailed, "failed");
        Record(m_Rules.OnForceRemove, "force-removed");
        Record(m_Rules.OnBoardUpdated, "updated");
    }

    // Returns the list by value, so an index still names the same tile after picks have shrunk the
    // board. The tiles must come from here, because Click refuses a copy.
    DominoList Start(const MahjongDominoMap& map)
    {
        m_Rules.StartGame(map);
        return m_Rules.Dominoes();
    }

    /// Picks the first tiles of the board, and keeps only the last pick's events.
    void PickFirst(int count)
    {
        // An ASSERT in a helper ends only the helper, so after a refused click the calling test
        // goes on to its own checks.
        for (int i = 0; i < count; ++i) {
            m_Events.clear();
            ASSERT_TRUE(m_Rules.Click(m_Rules.Dominoes().front()));
        }
    }

    std::string Hand() const { return Letters(m_Hand.DominoesHand()); }

    MahjongService m_Rules;
    // Bound once, so the tests count on the service keeping this same hand from one start to the
    // next.
    MahjongHand& m_Hand = m_Rules.MahjongHand();
    Owner m_Listener;
    Events m_Events;

private:
    template <class... Args>
    void Record(Event<Args...>& event, std::string name)
    {
        // The name is captured by value because the handler outlives this call.
        event.Subscribe(&m_Listener, [this, name] { m_Events.push_back(name); });
    }
};

DominoPtr Box(int x, int y, DominoList places)
{
    DominoPtr box = Tile(0, x, y, 0, "BoxTile");
    box->BoxTileExtension = std::make_shared<MahjongGameBoxTile::BoxTileExtension>();
    box->BoxTileExtension->SetPositions(places);
    return box;
}

TEST_F(BoardRules, OneCellOfAnyHigherLayerLocksATileUntilItIsPicked)
{
    // Tile 0 covers columns 4 and 5 and rows 4 and 5. Tile 2 covers columns 3 and 4 and rows 5 and
    // 6, so they share the one cell (4, 5), with an empty layer between them. Tile 1 only touches
    // tile 0 at its edge and locks nothing.
    const auto tiles = Start(MapOf({Tile(0, 4, 4), Tile(1, 6, 4), Tile(2, 3, 5, 2)}));
    EXPECT_FALSE(tiles[0]->Unlocked);
    EXPECT_TRUE(tiles[1]->Unlocked);
    EXPECT_FALSE(m_Rules.Click(tiles[0]));
    EXPECT_EQ(m_Events, Events{});

    bool freeInAfterClick = false;
    // Locks must be worked out again before OnAfterClick, since a listener may read them there.
    m_Rules.OnAfterClick.Subscribe(&m_Listener, [&] { freeInAfterClick = tiles[0]->Unlocked; });
    EXPECT_TRUE(m_Rules.Click(tiles[2]));
    EXPECT_TRUE(freeInAfterClick);
}

TEST_F(BoardRules, EqualTilesLieTogetherAndClearAtTheirCount)
{
    Start(FlatMap("ABAAC"));
    // A, B and A are picked, and the second A is laid beside the first instead of at the end. The
    // fourth pick is the third A, so the group clears and B is left.
    PickFirst(3);
    EXPECT_EQ(Hand(), "AAB");
    PickFirst(1);
    EXPECT_EQ(Hand(), "B");
    EXPECT_EQ(m_Events, (Events{"before", "added", "fired", "after"}));
}

TEST_F(BoardRules, EachTypeHasItsOwnClearCount)
{
    m_Rules.RegisterDominoType({"SwapTile", 2});
    m_Rules.RegisterDominoType({"Hard", 1});
    // Normal clears at three, so five tiles leave two. SwapTile clears at two, twice, and leaves
    // one. Hard still leaves one although it was registered above with a count of 1, which would
    // leave none, so its base count stands. None and SecretTile do not clear.
    const std::pair<std::string, std::string> leftOfFive[] = {{"Simple", "A"}, {"Normal", "AA"}, {"Hard", "A"},
        {"SwapTile", "A"}, {"None", "AAAAA"}, {"SecretTile", "AAAAA"}};
    for (const auto& [type, left] : leftOfFive) {
        // The B stays on the board so that the map is not completed by the fifth pick. The map is
        // made anew for each type because the types are written into its tiles.
        const auto map = FlatMap("AAAAAB");
        for (const auto& tile : map.Dominoes)
            tile->Type = type;
        Start(map);
        PickFirst(5);
        EXPECT_EQ(Hand(), left) << type;
    }
}

TEST_F(BoardRules, OnlyAnExactlyFullGroupOfOneTypeClears)
{
    // The third tile picked has the same letter but another type, so the three do not make a
    // group.
    Start(MapOf({Tile(0, 3, 3), Tile(0, 5, 3), Tile(0, 7, 3, 0, "Hard"), Tile(0, 9, 3), Tile(1, 11, 3)}));
    PickFirst(3);
    EXPECT_EQ(Hand(), "AAA");

    // Setting the hand directly does not clear it, even with three equal tiles. The next pick
    // makes four, which is past the count and not equal to it, so they stay.
    m_Hand.SetDominoesHand(FlatMap("AAA").Dominoes);
    PickFirst(1);
    EXPECT_EQ(Hand(), "AAAA");
}

TEST_F(BoardRules, TheSeventhTileOverflowsUnlessItMatches)
{
    // The seventh tile is the third A. The group clears before the hand is judged full, and B, C,
    // D and E are left.
    Start(FlatMap("AABCDEAZ"));
    PickFirst(7);
    EXPECT_EQ(Hand(), "BCDE");
    EXPECT_EQ(m_Events.back(), "after");

    // Seven different tiles fill the hand and empty the board with the same pick, so completion is
    // announced first and the overflow and failure follow.
    Start(FlatMap("ABCDEFG"));
    PickFirst(7);
    EXPECT_EQ(m_Events, (Events{"before", "added", "after", "completed", "overflow", "failed"}));
    EXPECT_TRUE(m_Rules.IsGameStopped());
}

TEST_F(BoardRules, RefusesWhatCannotBeTakenButIgnoresAPause)
{
    auto map = FlatMap("ABCDEFGH");
    map.Dominoes[6]->Weight = 2;
    map.Dominoes.push_back(Box(9, 9, {}));
    const auto tiles = Start(map);
    // Six of the seven places are taken. A tile of weight 2 no longer fits, while tile 7, of
    // weight 1, still does.
    PickFirst(6);

    EXPECT_FALSE(m_Rules.Click(tiles[6])) << "too heavy";
    EXPECT_FALSE(m_Rules.Click(tiles[8])) << "a box";
    EXPECT_FALSE(m_Rules.Click(tiles[0])) << "already in the hand";
    EXPECT_FALSE(m_Rules.Click(tiles[7]->Clone())) << "not the board's own tile";
    m_Rules.SetIsBusy(true);
    EXPECT_FALSE(m_Rules.Click(tiles[7]));

    m_Rules.SetIsBusy(false);
    m_Rules.PauseGame();
    EXPECT_TRUE(m_Rules.Click(tiles[7]));
}

TEST_F(BoardRules, EveryStartIsFreshAndLeavesTheMapAlone)
{
    const auto map = MapOf({Tile(0, 3, 3, 3), Box(7, 7, {Tile(-1, 9, 9, 5)})});
    Start(map);
    PickFirst(1);
    m_Hand.Size = 8;
    m_Rules.SetIsBusy(true);

    EXPECT_EQ(Start(map).size(), 2u);
    EXPECT_EQ(Hand(), "");
    EXPECT_EQ(m_Hand.Size, 7);
    EXPECT_FALSE(m_Rules.IsBusy());
    // The highest tile is on layer 3, but the box has a place on layer 5, so layers 0 to 5 are
    // made.
    EXPECT_EQ(m_Rules.Layers().size(), 6u);
    // The game plays on copies: the tile picked above is still neither collected nor unlocked in
    // the map.
    EXPECT_FALSE(map.Dominoes[0]->Collected || map.Dominoes[0]->Unlocked);
}

TEST_F(BoardRules, AnImpossibleMapChangesNothing)
{
    const auto tiles = Start(FlatMap("AB"));
    PickFirst(1);

    // Adding a size to this number overflows an int, so the limits must be checked in a way that
    // cannot wrap round.
    constexpr int huge = std::numeric_limits<int>::max();
    // The map is 20 columns wide and a tile is 2, so one at column 19 would need column 20. A
    // place inside a box is held to the same limits as a tile.
    const MahjongDominoMap impossible[] = {MapOf({Tile(0, 19, 3)}), MapOf({Tile(0, 3, -1)}), MapOf({Tile(0, huge, 3)}),
        MapOf({Tile(0, 3, 3, -1)}), MapOf({Tile(0, 3, 3, huge)}), MapOf({Box(3, 3, {Tile(-1, 19, 3)})}),
        {.Size = {huge, 2}}};
    for (const auto& map : impossible)
        EXPECT_THROW(m_Rules.StartGame(map), InvalidMapException);
    // A flat map has only layer 0, and adding a tile does not make a new layer.
    EXPECT_THROW(m_Rules.AddDominoToBoard(Tile(0, 3, 3, 1)), ArgumentOutOfRangeException);

    EXPECT_EQ(Hand(), "A");
    EXPECT_EQ(m_Rules.Dominoes(), DominoList{tiles[1]});
}

TEST_F(BoardRules, TilesComeAndGoWithoutClicks)
{
    const auto tiles = Start(MapOf({Tile(0, 3, 3), Tile(1, 4, 4, 1)}));
    m_Rules.RemoveDominoFromBoard(tiles[1]);
    EXPECT_TRUE(tiles[0]->Unlocked);
    // Adding the same tile twice must leave it in its layer once, as the sector check shows.
    m_Rules.AddDominoToBoard(tiles[1]);
    m_Rules.AddDominoToBoard(tiles[1]);
    EXPECT_FALSE(tiles[0]->Unlocked);
    EXPECT_EQ(m_Rules.Layers()[1].IsSectorOccupiedBy({3, 3}, {4, 4}), DominoList{tiles[1]});
    EXPECT_EQ(m_Events, Events{});

    // A forced removal ignores locks: tile 0 goes while tile 1 lies on it. The third call finds
    // the tile gone and returns false. Completion is announced twice here, so listeners must bear
    // a repeat.
    EXPECT_TRUE(m_Rules.TryForceRemoveDominoFromBoard(tiles[0]));
    EXPECT_TRUE(m_Rules.TryForceRemoveDominoFromBoard(tiles[1]));
    EXPECT_FALSE(m_Rules.TryForceRemoveDominoFromBoard(tiles[1]));
    m_Rules.BoardUpdated();
    EXPECT_EQ(m_Events, (Events{"force-removed", "force-removed", "completed", "completed", "updated"}));
}

TEST_F(BoardRules, TheLastTileTakenWithoutAClickStaysOutOfTheNextMapsHand)
{
    const auto tiles = Start(FlatMap("A"));
    // The next map starts inside the event, while the call that took the last tile is still
    // running. Nothing may be put into the hand after the event, or the A would turn up in the new
    // map's hand.
    m_Rules.OnMapCompleted.Subscribe(&m_Listener, [this] { Start(FlatMap("BBB")); });
    m_Rules.AddDominoToHandImmediately(tiles[0]);

    EXPECT_EQ(m_Events, (Events{"added", "completed"}));
    EXPECT_EQ(Hand(), "");
}

TEST_F(BoardRules, TilesInTheHandCanBeMovedAndFiredByForce)
{
    const auto tiles = Start(FlatMap("ABCD"));
    PickFirst(3);
    std::pair<int, int> moved;
    m_Hand.OnForceHandIndexUpdated.Subscribe(&m_Listener, [&](int from, int to) { moved = {from, to}; });

    // A clone is enough here, unlike in Click: the tile is found by what it is, not by its
    // address. C goes from index 2 to 0 and the others move up.
    m_Hand.UpdateDominoIndexForced(tiles[2]->Clone(), 0);
    EXPECT_EQ(Hand(), "CAB");
    EXPECT_EQ(moved, std::pair(2, 0));
    EXPECT_THROW(m_Hand.UpdateDominoIndexForced(tiles[3], 0), ArgumentOutOfRangeException);

    m_Events.clear();
    // An empty list fires nothing and raises no event. In the second list D is not in the hand and
    // is passed over, so A goes alone and one event is raised.
    m_Hand.ForceFireDomino({});
    m_Hand.ForceFireDomino({tiles[0], tiles[3]});
    EXPECT_EQ(Hand(), "CB");
    EXPECT_EQ(m_Events, Events{"force-fired"});
}

// A click works out the locks of the tiles under the one it takes alone: after each, they are what a count of the
// whole board gives.
TEST_F(BoardRules, TheSolversPlanClearsADeepBoardFreeingWhatACountOfTheWholeBoardWould)
{
    for (const int seed : {1, 2, 3}) {
        Start(HeapMap(150, 12, seed));
        const BoardPlan plan = SolveBoard(m_Rules);
        ASSERT_TRUE(plan.ClearsBoard);
        for (const auto& tile : plan.Picks) {
            m_Events.clear();
            ASSERT_TRUE(m_Rules.Click(tile));
            // Read before BoardUpdated, which adds events of its own to the list.
            const std::string last = m_Events.back();
            std::vector<bool> locks;
            // The locks left by the click are saved first, because BoardUpdated works them all out
            // again on the same tiles.
            for (const DominoPtr& left : m_Rules.Dominoes())
                locks.push_back(left->Unlocked);
            m_Rules.BoardUpdated();
            for (std::size_t i = 0; i < locks.size(); ++i)
                ASSERT_EQ(m_Rules.Dominoes()[i]->Unlocked, locks[i]) << "seed " << seed << ", tile " << i;
            if (m_Rules.Dominoes().empty())
                EXPECT_EQ(last, "completed");
        }
        EXPECT_TRUE(m_Rules.Dominoes().empty());
    }
}

// A copy made over a longer one of other types still gives back its own tiles, and shares no part with the tiles it
// copied: what they go through after it is not in it.
TEST(DominoListCopy, GivesBackTheTilesAsTheyWereAndSharesNoPartWithThem)
{
    using Gold = GoldDominoesChest::GoldDominoesChestDominoFeatureExtension;
    const auto gold = [](DominoPtr tile, int progress) {
        tile->FeatureExtensions.push_back(std::make_shared<Gold>());
        tile->TryGetExtension<Gold>()->ProgressState = progress;
        return tile;
    };
    const DominoList longer{
        gold(Tile(5, 3, 3, 0, "Hard"), 2), Tile(6, 5, 3), Tile(7, 7, 3, 0, "Simple"), Tile(8, 9, 3)};
    // The two lists differ slot by slot: the first has an extension only in the longer list, the
    // second only here, and the third is a box only here. Anything left over from the first copy
    // would show in the text.
    const DominoList tiles{Tile(0, 3, 3), gold(Tile(1, 5, 3, 1, "Other"), 4), Box(7, 3, {Tile(2, 7, 3)})};
    tiles[0]->Unlocked = true;
    tiles[1]->Collected = true;
    tiles[1]->Weight = 2;
    DominoListCopy copy;
    copy.CopyFrom(longer);
    copy.CopyFrom(tiles);
    const std::string before = ToJson(tiles).Dump();

    tiles[0]->Type = "Changed";
    tiles[1]->TryGetExtension<Gold>()->ProgressState = -1;
    const DominoList made = copy.MakeTiles();
    EXPECT_EQ(ToJson(made).Dump(), before);
    ASSERT_EQ(made.size(), tiles.size());
    EXPECT_NE(made[1]->TryGetExtension<Gold>(), tiles[1]->TryGetExtension<Gold>());
    EXPECT_NE(made[2]->BoxTileExtension, tiles[2]->BoxTileExtension);
    // MakeTiles hands its tiles over, so a second call without a new CopyFrom gives an empty list.
    EXPECT_TRUE(copy.MakeTiles().empty());
}

} // namespace
} // namespace Features::MahjongGame
