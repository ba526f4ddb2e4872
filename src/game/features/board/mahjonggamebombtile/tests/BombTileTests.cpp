/*
 * Tests bombs through the real services on small boards: arming by the map generator, defusing by
 * a pick, winding up by a shuffle and defusing for coins. Each test sets the clocks in the tile
 * extensions by hand, so no view has to run. Configs are swapped in the middle of a test, which
 * relies on the services reading them anew.
 */
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggamebombtile/IBombTileService.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameBombTile {
namespace {

using namespace Testing;

class BombTiles : public SpecialTilesTest {
protected:
    IBombTileService& Bombs() { return Resolve<IBombTileService>(); }
    static auto BombOf(const DominoPtr& tile) { return tile->TryGetExtension<BombTileFeatureExtension>(); }
};

TEST_F(BombTiles, GeneratedBombsAreArmedInsideBoxesTooButNotWithoutSettings)
{
    const DominoPtr box = BoxTile(8, 4, 0, {}, "A");
    box->BoxTileExtension->Dominoes().front()->Type = "RedBombTile";
    // The box itself is dropped from the playable tiles and its queued red bomb comes last, hence
    // the expected order 2, 3, 0, 1.
    const DominoList layout{Tile(0, 4, 4, 0, "BlueBombTile"), Tile(0, 6, 4, 0, "YellowBombTile"), Tile(0, 10, 4), box};
    const auto armed = [&] {
        std::vector<float> seconds;
        for (const DominoPtr& tile : MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes(Generate(layout).Dominoes))
            seconds.push_back(BombOf(tile) ? BombOf(tile)->TimeLeft : 0);
        return seconds;
    };

    m_Config.Set("BombTilesConfig", R"({"RedBombDuration":1,"BlueBombDuration":2,"YellowBombDuration":3})");
    EXPECT_THAT(armed(), testing::ElementsAre(2, 3, 0, 1));

    m_Config.Remove("BombTilesConfig");
    m_Log.ExpectError("The bombs stay unarmed");
    EXPECT_THAT(armed(), testing::Each(0));
}

TEST_F(BombTiles, APickDefusesAndAShuffleWindsUpOnlyRunningBombs)
{
    Play({BombTile(20, 4, 4), BombTile(20, 6, 4), BombTile(20, 8, 4), BombTile(20, 10, 4)});
    const DominoList tiles = Board().Dominoes();
    for (const DominoPtr& tile : tiles)
        BombOf(tile)->TimeLeft = 3;
    // Of the four bombs, the first gets picked, the second stays running at 3 seconds, the third
    // is defused and the fourth has run out. The shuffle may restore only the second to its full
    // 20.
    BombOf(tiles[2])->BombDisarmed = true;
    BombOf(tiles[3])->TimeLeft = 0;

    EXPECT_TRUE(BombOf(Click(4, 4))->BombDisarmed);
    Rewards().Collect("test", {{"Shuffle", 1}});
    Resolve<BoosterShuffle::IBoosterShuffleService>().UseShuffle();

    EXPECT_EQ(BombOf(tiles[1])->TimeLeft, 20);
    EXPECT_EQ(BombOf(tiles[2])->TimeLeft, 3);
    EXPECT_EQ(BombOf(tiles[3])->TimeLeft, 0);
}

TEST_F(BombTiles, PayingDefusesTheFreeBombsOnly)
{
    auto& popup = Resolve<IBombPopupService>();
    int disarms = 0;
    Bombs().OnBeforeDisarm.Subscribe(this, [&] { ++disarms; });
    Play({BombTile(20, 4, 4), BombTile(20, 4, 4, 1), BombTile(20, 8, 4)});
    // Below zero counts as exploded.
    BombOf(At(8, 4))->TimeLeft = -0.1f;
    Coins().AddCoins("test", 50);

    // Too expensive for 50 coins, no price, and no config at all.
    for (const char* refused : {R"({"DisarmPrice":80})", R"({"DisarmPrice":0})", "null"}) {
        m_Config.Set("BombPopupConfig", refused);
        EXPECT_FALSE(popup.TryDisarm()) << refused;
    }
    EXPECT_TRUE(Bombs().HasExplodedBombs());

    m_Config.Set("BombPopupConfig", R"({"DisarmPrice":30})");
    EXPECT_TRUE(popup.TryDisarm());
    EXPECT_EQ(Coins().CoinsAmount(), 20);
    // Four attempts but one event: the three refused ones must not announce a disarm.
    EXPECT_EQ(disarms, 1);
    EXPECT_FALSE(Bombs().HasExplodedBombs());
    // The bomb on layer 1 is free and gets defused; the one beneath it on layer 0 is covered and
    // stays armed.
    EXPECT_TRUE(BombOf(At(4, 4, 1))->BombDisarmed);
    EXPECT_FALSE(BombOf(At(4, 4))->BombDisarmed);
}

} // namespace
} // namespace Features::MahjongGameBombTile
