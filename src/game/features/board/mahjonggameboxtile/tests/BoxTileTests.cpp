/*
 * Plays small hand-made boards and checks which tiles boxes release, in which order, and when an
 * empty box leaves. The fixture turns the three box events into one list of strings, so a test can
 * compare the order across different events. Released tiles appear as letters, a removed box as
 * "gone", and a tile taken from inside a box as "took" plus its letter. The last test leaves the
 * play events aside and checks how the map generator fills nested boxes.
 */
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameBoxTile {
namespace {

using namespace Testing;
using testing::ElementsAre;

class BoxTiles : public SpecialTilesTest {
protected:
    BoxTiles()
    {
        Boxes().OnNewDominoesCreated.Subscribe(
            this, [this](const DominoPtr&, const DominoList& tiles) { m_Events.push_back(Letters(tiles)); });
        Boxes().OnBoxDestroyed.Subscribe(this, [this] { m_Events.push_back("gone"); });
        Boxes().OnTileInBoxDestroyed.Subscribe(
            this, [this](const DominoPtr& tile) { m_Events.push_back("took " + Letters({tile})); });
    }

    IBoxTileService& Boxes() { return Resolve<IBoxTileService>(); }

    std::vector<std::string> m_Events;
};

// The tile at (4, 10, 1) covers the box, so the first click elsewhere releases nothing. Once it is
// gone, the three places take B, C and D, starting from the place listed last. Each later click on
// (8, 6) frees one place for one tile, and F is the last of the five, so "gone" follows it at
// once.
TEST_F(BoxTiles, AnUncoveredBoxFillsItsFreePlacesInOrderAndLeavesWhenEmpty)
{
    const DominoList places{Tile(0, 4, 4, 1), Tile(0, 8, 6), Tile(0, 10, 4)};
    Play({BoxTile(4, 10, 0, places, "BCDEF"), Tile(0, 4, 10, 1), Tile(0, 14, 14)});
    Click(14, 14);
    EXPECT_THAT(m_Events, ElementsAre());

    Click(4, 10, 1);
    EXPECT_EQ(Letters({At(10, 4), At(8, 6), At(4, 4, 1)}), "BCD");
    EXPECT_FALSE(Board().Click(At(4, 10)));

    Click(8, 6);
    Click(8, 6);
    EXPECT_THAT(m_Events, ElementsAre("BCD", "E", "F", "gone"));
    EXPECT_FALSE(At(4, 10));
}

// An inner box reads as A in the event letters, so "AAB" is two inner boxes and the tile B. The
// third inner box cannot come out while a tile stands on its place at (12, 4), which keeps the
// outer box on the board. When that tile goes, the outer box empties and leaves before the inner
// one releases E.
TEST_F(BoxTiles, InnerBoxesComeOutLastFirstAndReleaseOnTheSameClick)
{
    const DominoPtr blocked = BoxTile(12, 4, 0, {Tile(0, 12, 8)}, "E");
    const DominoList places{
        BoxTile(8, 4, 0, {Tile(0, 8, 8)}, "C"), BoxTile(10, 4, 0, {Tile(0, 10, 8)}, "D"), blocked, Tile(0, 4, 8)};
    Play({BoxTile(4, 4, 0, places, "B"), Tile(0, 12, 4), Tile(0, 14, 14)});

    Click(14, 14);
    EXPECT_THAT(m_Events, ElementsAre("AAB", "D", "gone", "C", "gone"));
    ASSERT_TRUE(At(4, 4));

    m_Events.clear();
    Click(12, 4);
    EXPECT_THAT(m_Events, ElementsAre("A", "gone", "E", "gone"));
}

// The upper box covers the lower one, so C can come out only after the upper box has left. A
// single BoardUpdated has to do both: remove the emptied box, then release from the one it
// uncovered.
TEST_F(BoxTiles, ABoxEmptiedFromOutsideLeavesAndDoesNotStrandTheOneBeneath)
{
    Play({BoxTile(4, 4, 0, {Tile(0, 8, 8)}, "C"), BoxTile(4, 4, 1, {Tile(0, 10, 8)}, "AB")});
    const DominoPtr upper = At(4, 4, 1);

    // The tiles go in as a list of their own, apart from the box's contents.
    Boxes().CollectAndDestroyAllDominoesInBox(upper, DominoList(upper->BoxTileExtension->Dominoes()));
    Board().BoardUpdated();

    EXPECT_THAT(m_Events, ElementsAre("took B", "took A", "gone", "C", "gone"));
}

// Six playable tiles are expected: three in the outer box, two in the inner one and the single
// tile on the board. With two ids that makes two triples, AAABBB. The free place in each box is
// not counted as a tile.
TEST_F(BoxTiles, TheGeneratorFillsQueuesAtEveryDepth)
{
    const DominoPtr inner = BoxTile(8, 4, 0, {Tile(0, 8, 8)}, "");
    const DominoPtr outer = BoxTile(4, 4, 0, {inner, Tile(0, 4, 8)}, "");
    inner->BoxTileExtension->SetDominoesCount(2);
    outer->BoxTileExtension->SetDominoesCount(3);

    const auto map = Resolve<MahjongMapGenerator::IMahjongMapGeneratorService>().Generate({
        .Map = MapOf({outer, Tile(-1, 12, 12, 0, "None")}),
        .GoldPlatesRule = MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule(),
        .Rules = MahjongMapGenerator::MahjongMapGeneratorRules{.Rules = {{"Normal", {.CombinationCount = 2}}}},
        .UniqIdsMapGenerator = {{"Normal", 2}},
    });

    std::string letters = Letters(BoxTileHelper::GetPlayableDominoes(map.Dominoes));
    // The test fixes which letters are dealt, not where they land, so the order is removed first.
    std::ranges::sort(letters);
    EXPECT_EQ(letters, "AAABBB");
    EXPECT_EQ(map.Dominoes.front()->BoxTileExtension->Boxes().front()->Weight, 100);
}

} // namespace
} // namespace Features::MahjongGameBoxTile
