/*
 * Follows the counter through a level of three boards, one with nested boxes, and then into a new
 * level.
 */
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupTilesCountParticipant.h"
#include "support/SpecialTilesTest.h"

namespace Features::MahjongGameTileCounting {
namespace {

using namespace Testing;

using TileCounting = SpecialTilesTest;

TEST_F(TileCounting, ItCountsTilesThatLeftTheBoardOverAllBoardsAndBoxes)
{
    auto& counting = Resolve<IMahjongGameTileCountingService>();
    // No level has started, so the total is zero and counts as complete.
    EXPECT_EQ(counting.GetFieldCompletionPercent(), 100);
    int starts = 0;
    counting.OnCountingStarted.Subscribe(this, [&] { ++starts; });
    // Start-up has registered this service already; the single start expected below shows that
    // repeating it has no effect.
    counting.RegisterLevelService(Levels());

    // The outer box holds three tiles and the inner one two. With the loose tile the board counts
    // 6, and the level 3 + 6 + 3 = 12.
    const DominoPtr box = BoxTile(4, 4, 0, {Tile(0, 8, 8), BoxTile(8, 4, 0, {Tile(0, 12, 8)}, "BB")}, "AAB");
    PlayLevel({FlatMap("AAA"), MapOf({box, Tile(0, 12, 12)}), FlatMap("AAA")});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(counting.TotalTilesCount(), 12);
    EXPECT_THAT(counting.SubLevelsProportion(), testing::ElementsAre(0.25f, 0.5f, 0.25f));

    Pick("AAA");
    // 3 of 12 tiles are gone.
    EXPECT_EQ(counting.GetFieldCompletionPercent(), 25);
    Click(12, 12);
    EXPECT_EQ(counting.CollectedTilesCount(), 4);

    auto& participant = Resolve<MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant>();
    // 4 of 12 rounds down to 33, so these two thresholds sit on either side of the limit.
    EXPECT_TRUE(participant.GetMahjongGameTileCountingData(33).Active());
    EXPECT_FALSE(participant.GetMahjongGameTileCountingData(34).Active());

    PlayLevel({FlatMap("AAA")});
    Pick("A");
    // The new level counts from zero: 1 of 3.
    EXPECT_EQ(counting.GetFieldCompletionPercent(), 33);
}

} // namespace
} // namespace Features::MahjongGameTileCounting
