/*
 * Plays small boards through the real services to check which tile a swap returns, where both
 * tiles end up, and how swaps get along with boxes, the eighth slot and other click listeners. In
 * the expected strings a swap tile reads as A.
 */
#include "engine/core/Random.h"
#include "game/features/board/mahjonggameswaptile/ISwapTilesService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameSwapTile {
namespace {

using namespace Testing;

using SwapTiles = SpecialTilesTest;

TEST_F(SwapTiles, ASwapTileTakesTheSlotOfADrawnTileAndItsTwinClearsWithIt)
{
    for (int seed = 1; seed < 6; ++seed) {
        Generate({}, {}, seed);
        // The three tiles picked first are of the three ordinary types, so each is a candidate for
        // the swap.
        Play({Tile(1, 4, 4), Tile(2, 6, 4, 0, "Hard"), Tile(3, 8, 4, 0, "Simple"), SwapTile(4, 8, 1), SwapTile(8, 8),
            Tile(4, 4, 8)});
        Pick("BCD");

        std::string hand = "BCD";
        // A second Random with the same seed foretells the service's first draw. Index 1, for
        // example, returns C and leaves the hand as BAD.
        const char returned = std::exchange(hand[static_cast<std::size_t>(Random(seed).Next(0, 3))], 'A');
        Click(4, 8, 1);
        EXPECT_EQ(Hand(), hand);
        EXPECT_EQ(Letters({At(4, 8, 1)}), std::string(1, returned));
        EXPECT_FALSE(At(4, 8, 1)->Collected);
        // The returned tile lies on the upper layer and so still covers the tile below.
        EXPECT_FALSE(At(4, 8)->Unlocked);

        // Only the two ordinary tiles can be drawn now. One goes to the board, the two swap tiles
        // clear as a pair, and one tile is left.
        Click(8, 8);
        EXPECT_EQ(Hand().size(), 1);
        EXPECT_NE(Hand(), "A");
        EXPECT_TRUE(At(8, 8));
    }
}

TEST_F(SwapTiles, WithoutAnOrdinaryTileOfItsSizeItIsJustPicked)
{
    // The wide tile fails on size and the bomb on type, which leaves no candidate.
    const DominoPtr wide = Tile(1, 4, 4, 0, "Simple");
    wide->Size = {4, 2};
    Play({wide, BombTile(9, 10, 4), SwapTile(4, 8), Tile(2, 12, 12)});
    std::vector<bool> swaps;
    Resolve<ISwapTilesService>().OnSwapTiles.Subscribe(
        this, [&](const DominoPtr& held, const DominoPtr&) { swaps.push_back(held != nullptr); });

    Click(4, 4);
    Click(10, 4);
    Click(4, 8);
    EXPECT_EQ(Hand(), "BAA");
    // One event, with a null held tile.
    EXPECT_EQ(swaps, std::vector{false});
}

TEST_F(SwapTiles, APlaceThatABoxHasRefilledStaysOccupied)
{
    // Picking the upper tile lets the box fill that same place, while the picked tile waits in the
    // hand for the swap.
    Play({Tile(1, 4, 4, 1), Tile(2, 4, 4), BoxTile(10, 4, 0, {Tile(0, 4, 4, 1)}, "DE"), SwapTile(10, 10)});
    Click(4, 4, 1);
    Click(10, 10);

    EXPECT_FALSE(At(4, 4)->Unlocked);
    // B, the returned tile, is appended last, and D from the box keeps the place B had.
    EXPECT_EQ(Letters(Board().Dominoes()), "CADB");
}

TEST_F(SwapTiles, ItNeverSpendsTheEighthSlot)
{
    Rewards().Collect("test", {{"EightCell", 1}});
    MahjongDominoMap map = FlatMap("BCDEFGH");
    map.Dominoes.push_back(SwapTile(10, 12));
    PlayLevel({map});
    auto& eighthSlot = Resolve<BoosterEightCell::IBoosterEightCellService>();
    const int owned = eighthSlot.EightCellCount();

    // The eighth pick is the swap tile, made with seven tiles held. One goes back as it comes in,
    // so the weight remains 7.
    Pick("BCDEFGHA");
    EXPECT_EQ(eighthSlot.EightCellCount(), owned);
    EXPECT_EQ(Board().MahjongHand().Weight(), 7);
}

TEST_F(SwapTiles, ListenersThatJoinLateStillSeeTheBoardBeforeTheSwap)
{
    const DominoList tiles{Tile(1, 4, 4), SwapTile(8, 8), Tile(2, 12, 12)};
    Play(tiles);
    std::string seenHand;
    // Joining after the first load puts this listener behind Swap; the second Play has to move
    // Swap to the end again.
    Board().OnBeforeClick.Subscribe(this, [&] { seenHand = Hand(); });

    Play(tiles);
    Pick("BA");
    // Had Swap run first, B would already have left the hand and the string would be empty.
    EXPECT_EQ(seenHand, "B");
}

} // namespace
} // namespace Features::MahjongGameSwapTile
