/*
 * Checks the head start twice: on a small board with settings written by the test, and on the
 * levels listed in the shipped configuration. The first test looks at which tiles reach the hand
 * and how often the board reports an update. The second deals each listed level several times and
 * plays it to the end.
 */
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggamecollecttoplayer/IMahjongGameCollectTopLayerService.h"
#include "game/features/board/mahjonggamecollecttoplayer/MahjongGameCollectTopLayerInitCommand.h"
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

    // The top layer holds A, B, A, A in that order. A maximum of 3 takes the first three, shown as
    // AAB; 9 takes all four, and the three A's clear, leaving B. With no maximum nothing moves,
    // yet the board is updated once. An unlisted level or a null list stops before the update.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {R"({"MaxToCollect":3,"Levels":[30]})", "AAB", 1},
        {R"({"MaxToCollect":9,"Levels":[30]})", "B", 1},
        {R"({"Levels":[30]})", "", 1},
        {R"({"MaxToCollect":3,"Levels":[29]})", "", 0},
        {R"({"MaxToCollect":3,"Levels":null})", "", 0},
    };
    for (const auto& [settings, hand, expectedUpdates] : cases) {
        m_Config.Set("MahjongGameCollectTopLayer", settings);
        // Announces the new settings, so the service refreshes its cached maximum.
        m_Config.Update();
        Play({Tile(2, 4, 4), Tile(0, 4, 4, 1), Tile(1, 6, 4, 1), Tile(0, 8, 4, 1), Tile(0, 10, 4, 1)});
        // Dealing the board may report updates of its own, which must not count.
        updates = 0;

        Resolve<IMahjongGameCollectTopLayerService>().CollectTopLayerDominoes();
        EXPECT_EQ(Hand(), hand) << settings;
        EXPECT_EQ(updates, expectedUpdates) << settings;
    }
}

// The rule takes whatever lies on top: a box would jam the hand, and gold would go uncounted.
TEST_F(CollectTopLayer, TheShippedLevelsWithAHeadStartLoseNoGoldToItAndCanBeWon)
{
    Start<MahjongGameCollectTopLayerInitCommand>();
    const auto config = m_Config.GetDataOrDefault<MahjongGameCollectTopLayerRemoteConfig>("MahjongGameCollectTopLayer");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(config.Levels, testing::Optional(testing::Not(testing::IsEmpty())));

    for (const int level : *config.Levels) {
        for (int attempt = 0; attempt < 7; ++attempt) {
            SCOPED_TRACE(Format("level {0}, attempt {1}", level, attempt));
            Progress().ChangeLevel("test", level);
            Progress().ChangeAttempt("test", attempt - 1);
            PlayLevel();

            Resolve<IMahjongGameCollectTopLayerService>().CollectTopLayerDominoes();

            // Falls short if the top layer has too few tiles, or if three alike have already
            // cleared from the hand.
            EXPECT_EQ(Board().MahjongHand().Weight(), config.MaxToCollect);
            for (const DominoPtr& tile : Board().MahjongHand().DominoesHand())
                EXPECT_NE(tile->Id, MahjongGame::MahjongConstants::GoldTileIndex);
            ASSERT_NO_THROW(WinLevel());
        }
    }
}

} // namespace
} // namespace Features::MahjongGameCollectTopLayer
