/*
 * Checks how many top layer tiles go to the hand, and how often the board reports an update, under
 * different remote settings.
 */
#include "game/features/mahjonggamecollecttoplayer/IMahjongGameCollectTopLayerService.h"
#include "game/features/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerInitCommand.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameCollectTopLayer {
namespace {

using namespace Testing;

using CollectTopLayer = SpecialTilesTest;

TEST_F(CollectTopLayer, OnListedLevelsTheFirstTilesOfTheTopLayerGoToTheHand)
{
    Start<MahjongGameCollectTopLayerInitCommand>();
    int updates = 0;
    Board().OnBoardUpdated.Subscribe(this, [&] { ++updates; });

    // The top layer holds A, B, A, A in that order. A limit of 3 takes A, B, A, which the hand
    // shows as AAB; a limit of 9 takes all four, and the three A leave the hand, so B remains.
    // With no limit given nothing is taken, yet one update comes. An unlisted level or null gives
    // no update.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {R"({"MaxToCollect":3,"Levels":[30]})", "AAB", 1},
        {R"({"MaxToCollect":9,"Levels":[30]})", "B", 1},
        {R"({"Levels":[30]})", "", 1},
        {R"({"MaxToCollect":3,"Levels":[29]})", "", 0},
        {R"({"MaxToCollect":3,"Levels":null})", "", 0},
    };
    for (const auto& [settings, hand, expectedUpdates] : cases) {
        m_Config.Set("MahjongGameCollectTopLayer", settings);
        m_Config.Update();
        Play({Tile(2, 4, 4), Tile(0, 4, 4, 1), Tile(1, 6, 4, 1), Tile(0, 8, 4, 1), Tile(0, 10, 4, 1)});
        // Updates raised while Play sets up the board are dropped, so only the collecting call is
        // counted.
        updates = 0;

        Resolve<IMahjongGameCollectTopLayerService>().CollectTopLayerDominoes();
        EXPECT_EQ(Hand(), hand) << settings;
        EXPECT_EQ(updates, expectedUpdates) << settings;
    }
}

} // namespace
} // namespace Features::MahjongGameCollectTopLayer
