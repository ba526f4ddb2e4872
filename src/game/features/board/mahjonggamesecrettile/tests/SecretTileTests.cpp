/*
 * Tests how secret tiles are drawn during map generation and how a reveal holds through undo and
 * swap. The generation test compares the letters of the marked tiles with the expected ones; the
 * others play a small board with clicks and undos.
 */
#include "engine/core/Random.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/ISecretTilesService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameSecretTile {
namespace {

using namespace Testing;

class SecretTiles : public SpecialTilesTest {
protected:
    ISecretTilesService& Secrets() { return Resolve<ISecretTilesService>(); }

    std::string SecretsOf(MahjongMapGenerator::MahjongMapGeneratorSecretTilesRule rule, int seed = 1)
    {
        const DominoList layout{Tile(0, 4, 4), Tile(1, 4, 4, 1), GoldTile(8, 4, 1), Tile(2, 10, 4, 1, "Hard"),
            SecretTile(3, 12, 4, 1), Tile(4, 4, 4, 2), BoxTile(4, 10, 0, {BoxTile(8, 10, 0, {}, "G")}, "F")};
        // Unpacks the boxes, so that their queued tiles are checked too.
        DominoList tiles = MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes(
            Generate(layout, {.SecretTilesRule = rule}, seed).Dominoes);
        std::erase_if(tiles, [this](const DominoPtr& tile) { return !Secrets().IsSecretTile(*tile); });
        return Letters(tiles);
    }
};

TEST_F(SecretTiles, TheRuleMarksNormalTilesOfItsLayersAndQueuedOnes)
{
    // Tile 3 is secret in the layout itself, so it shows up even without a draw.
    EXPECT_EQ(SecretsOf({.Count = 0}), "D");
    // The gold tile and the "Hard" one stay unmarked however many draws are allowed.
    EXPECT_EQ(SecretsOf({.Count = 99}), "ABDEFG");
    // A is on layer 0 and E on layer 2, so both drop out; F and G are queued and ignore the range.
    EXPECT_EQ(SecretsOf({.Count = 99, .FromLayer = 1, .ToLayer = 1}), "BDFG");

    // One draw among the candidates: the board's, then an inner box's before its parent's.
    for (int seed = 1; seed < 12; ++seed) {
        // Repeats the single draw of Process with the same seed: index 3 gives G, so "DG" is
        // expected.
        std::string expected{'D', "ABEGF"[Random(seed).Next(0, 5)]};
        std::ranges::sort(expected);
        EXPECT_EQ(SecretsOf({.Count = 1}, seed), expected) << seed;
    }
}

TEST_F(SecretTiles, APickRevealsOnceAndNoUndoHidesItAgain)
{
    int reveals = 0;
    Secrets().OnSecretRevealed.Subscribe(this, [&] { ++reveals; });
    Rewards().Collect("test", {{"Undo", 2}});
    Play({SecretTile(0, 4, 4), SecretTile(0, 6, 4), Tile(1, 8, 4)});

    Click(8, 4);
    EXPECT_FALSE(Secrets().IsSecretTile(*Click(4, 4)));
    for (int undone = 0; undone < 2; ++undone) {
        Resolve<BoosterUndo::IBoosterUndoService>().UseUndo();
        EXPECT_FALSE(Secrets().IsSecretTile(*At(4, 4)));
        // Has the same id as the revealed tile but another position, so it must keep its mark.
        EXPECT_TRUE(Secrets().IsSecretTile(*At(6, 4)));
    }
    Click(4, 4);
    // The second pick of the same tile must not count.
    EXPECT_EQ(reveals, 1);
}

TEST_F(SecretTiles, ARevealedTileThatWasSwappedAwayComesBackRevealed)
{
    Play({SecretTile(0, 4, 4), SwapTile(8, 8), Tile(1, 12, 12)});
    Click(4, 4);
    // The revealed tile is the only one in the hand, so the swap moves it away from 4, 4.
    Click(8, 8);

    // The first undo takes back the swap, the second the pick.
    for (int undone = 0; undone < 2; ++undone)
        Resolve<BoosterUndo::IBoosterUndoService>().UseUndo();

    EXPECT_FALSE(Secrets().IsSecretTile(*At(4, 4)));
}

} // namespace
} // namespace Features::MahjongGameSecretTile
