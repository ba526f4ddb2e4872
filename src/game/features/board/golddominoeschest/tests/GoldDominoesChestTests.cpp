/*
 * Plays small boards through the real services and checks what the gold service reports after
 * picks, undo, magnet and wins. The boards are laid out so that the moment each gold tile becomes
 * free decides whether it still counts. Settings and resource files are replaced by text where a
 * case needs its own numbers or a broken file.
 */
#include "engine/core/Resources.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestGraphicsFactory.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "support/SpecialTilesTest.h"

namespace Features::GoldDominoesChest {
namespace {

using namespace Testing;

class GoldTiles : public SpecialTilesTest {
protected:
    IGoldDominoesChestService& Gold() { return Resolve<IGoldDominoesChestService>(); }

    /// Sets of gold tiles that are freed one after the other.
    static MahjongDominoMap GoldStack(int count)
    {
        // The tiles share one spot, so picking the upper one frees the next. None has to wait
        // while others are picked, and so the whole stack counts.
        DominoList tiles;
        for (int layer = 0; layer < count; ++layer)
            tiles.push_back(GoldTile(4, 4, layer));
        return MapOf(tiles);
    }
};

TEST_F(GoldTiles, AFreeGoldTileLastsThreePicksOfOthers)
{
    Play({GoldTile(4, 4), GoldTile(6, 4), GoldTile(8, 4), Tile(0, 8, 4, 1), Tile(0, 4, 8), Tile(0, 6, 8),
        Tile(1, 8, 8)});
    // These three picks use up the countdown of the two open gold tiles. The third also uncovers
    // the gold tile at (8, 4), whose countdown starts later.
    Click(4, 8);
    Click(6, 8);
    Click(8, 4, 1);

    Click(4, 4);
    EXPECT_EQ(Gold().CurrentGoldProgress(), 1);
    // For this tile the pick of (4, 4) was a fourth one, so it has expired. The tile at (8, 4) has
    // seen just two picks by its turn and still counts, which makes 2.
    Click(6, 4);
    EXPECT_EQ(Gold().CollectedExpiredCount(), 1);
    EXPECT_EQ(Gold().CurrentBagType(), std::nullopt);
    Click(8, 4);
    EXPECT_EQ(Gold().CurrentGoldProgress(), 2);
    EXPECT_EQ(Gold().CurrentBagType(), "Small");
}

TEST_F(GoldTiles, AnUndoneGoldTileDoesNotCountAgain)
{
    Play({GoldTile(4, 4), GoldTile(6, 4), GoldTile(8, 4)});
    Click(4, 4);

    Resolve<BoosterUndo::IBoosterUndoService>().UseUndo();
    Click(4, 4);

    EXPECT_EQ(Gold().CurrentGoldProgress(), 1);
}

TEST_F(GoldTiles, TheMagnetCountsGoldOnTheBoardAndInBoxes)
{
    const DominoPtr box = BoxTile(4, 8, 0, {Tile(0, 8, 8)}, "");
    // Must be in the box before Play, since the level's total is expected to be 3: two on the
    // board and this one.
    box->BoxTileExtension->Dominoes().push_back(GoldTile(0, 0));
    Play({GoldTile(4, 4), GoldTile(6, 4), box, Tile(0, 8, 8)});
    EXPECT_EQ(Gold().CurrentLevelGoldPlatesCount(), 3);

    Click(4, 4);
    Rewards().Collect("test", {{"Magnet", 1}});
    Resolve<BoosterMagnet::IBoosterMagnetService>().UseMagnet();
    // One came from the click, and the magnet adds the one left on the board and the one in the
    // box.
    EXPECT_EQ(Gold().CurrentGoldProgress(), 3);
}

TEST_F(GoldTiles, AWinPaysTheBagOfItsLevelRowAndDifficulty)
{
    // Each reward list has a single entry, so the draw by weight has one possible result and the
    // coin amounts tell which row was used.
    m_Config.Set("GoldDominoesChest", R"({"BagOpenCount": {"Small": 3, "Big": 5}, "LastBag": "Big",
        "TotalLevelsCount": 20, "RepeatLast": 10, "Levels": [
        {"LevelFrom": 11, "Difficulties": [{"BagRewards": {"Big": [{"Weight": 1, "Rewards": {"Coins": 100}}]}}]},
        {"LevelFrom": 20, "Difficulties": [
            {"BagRewards": {"Small": [{"Weight": 1, "Rewards": {"Coins": 1}}]}},
            {"LevelDifficultyTypeFrom": 2, "BagRewards": {"Small": [{"Weight": 1, "Rewards": {"Coins": 7}}]}}]}]})");

    PlayLevel({GoldStack(3)}, 2);
    WinLevel();
    // The 7 coins stand only in the row from level 20, under the entry from difficulty 2.
    EXPECT_EQ(Coins().CoinsAmount(), 7);
    EXPECT_EQ(Gold().LastCollectedRewards()->front()->Amount, 7);

    PlayLevel({GoldStack(3), GoldStack(3)});
    EXPECT_FALSE(Gold().LastCollectedRewards());
    // Big is the LastBag and asks for the six gold tiles of both boards here, not for the
    // configured 5.
    EXPECT_EQ(Gold().BagOpenCount()->at("Big"), 6);
    WinLevel();
    // The 100 coins on top of the earlier 7 come from the row from level 11.
    EXPECT_EQ(Coins().CoinsAmount(), 107);
}

TEST_F(GoldTiles, IncompleteSettingsPayNothing)
{
    m_Log.ExpectError("names no bag");
    m_Log.ExpectError("has no rewards");
    // Each text goes one step further than the one before: no settings, no bags, no levels, no
    // difficulties, no bag rewards.
    for (const char* settings : {"null", R"({"BagOpenCount": {}})", R"({"BagOpenCount": {"Big": 3}})",
             R"({"BagOpenCount": {"Big": 3}, "Levels": [{}]})",
             R"({"BagOpenCount": {"Big": 3}, "Levels": [{"Difficulties": [{}]}]})"}) {
        m_Config.Set("GoldDominoesChest", settings);
        PlayLevel({GoldStack(3)});
        WinLevel();
        EXPECT_FALSE(Gold().LastCollectedRewards()) << settings;
    }
    // The last three texts let three gold tiles open Big and then offer nothing to pay.
    EXPECT_EQ(m_Log.Count("has no rewards"), 3);
}

TEST_F(GoldTiles, DownloadedFacesWaitForTheirGoldVariantsAndAFailedLoadIsTriedAgain)
{
    auto& provider = Resolve<MahjongGame::IMahjongGameGraphicsProvider>();
    const std::string path = "GoldDominoesChest/GraphicsProviderExternalConfig.json";
    // Read before the override, so that the working text can be put back later.
    const auto intact = Resources::ReadText(path);
    Resources::Override(path, "{");
    m_Log.ExpectError("JsonException");

    auto& factory = m_Container.Create<GoldDominoesChestGraphicsFactory>();
    Await(factory.Init());
    Await(Wait::Seconds(1));
    EXPECT_FALSE(factory.IsAvailable(7));
    EXPECT_FALSE(factory.GetIcon(7));

    Resources::Override(path, intact);
    // Stands for the next fetch of graphics, which makes the factory load its settings again.
    provider.OnGraphicsFetching.Invoke();
    Await(Wait::Seconds(1));
    const auto faces = provider.GetGraphicsIdsByType({"Normal"});
    // Face 7 was held back above. Its presence also keeps the loop below from passing on an empty
    // list.
    EXPECT_THAT(faces, testing::Contains(7));
    for (const int face : faces)
        EXPECT_TRUE(factory.GetIcon(face)) << "no gold variant of face " << face;
}

} // namespace
} // namespace Features::GoldDominoesChest
