/*
 * Plays the daily tasks from the lobby's button and popup through to their block in the win
 * sequence. The tests first put the player at a chosen level, then drive the game by taps and wait
 * for named objects, because the interface changes over time. What was paid is read from the
 * recorded balance_changed events, which outlast a restart, so a second payment would show as one
 * more entry. The last test also compares the tile task with the boards that the levels service
 * hands out.
 */
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailytasks/DailyTask.h"
#include "game/features/events/dailytasks/IDailyTasksService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/WinPlay.h"

#include <QLineF>

namespace Testing {
namespace {

class DailyTasksJourney : public Journey {
protected:
    Owner m_Listener;

    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }

    /// The extra data of each claim so far.
    std::vector<std::string> Claims() const
    {
        std::vector<std::string> claims;
        // The parameters are parsed and dumped again, so a comparison rests on the JSON and not on
        // the spacing it was sent with.
        for (const auto& change : Analytics("balance_changed")) {
            if (change.at("reason") == "DailyTasks_reward")
                claims.push_back(Json::Parse(change.at("extraParams")).Dump());
        }
        return claims;
    }
};

TEST_F(DailyTasksJourney, FromLevelElevenTheDaysTasksCountTheLevelsThatAreWonAndPayOnce)
{
    // The two starts pin the boundary: no button at level 10, one at 11. The wait gives a wrongly
    // shown button time to appear before its absence is checked.
    StartInLobby(*this, 10);
    Wait(1);
    EXPECT_FALSE(Sees("dailyTasksButton"));

    StartInLobby(*this, 11);
    CloseDuePopups(*this);
    Until("dailyTasksButton");
    EXPECT_THAT(TextOf("dailyTasksButton"), testing::StartsWith("0/3"));
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(Analytics("dt_updated").size(), 1);
    EXPECT_EQ(Json::Parse(Analytics("dt_updated")[0].at("cur_set_id"))["set"].AsInt(), 1);

    Tap("dailyTasksButton");
    Until("DailyTasksPopup");
    Snap("daily-tasks-popup.png");
    EXPECT_TRUE(Sees("Win 3 levels"));
    EXPECT_EQ(FindAll("dailyTask").size(), 3);
    // The popup's level button stands where the lobby's is, and starting the level takes the popup away.
    Wait(0.5);
    EXPECT_LT(QLineF(Find("dailyTasksPlay").WorldPosition(), Find("lobby > play").WorldPosition()).length(), 1);
    Tap("dailyTasksPlay");
    UntilBoardReady(*this);
    EXPECT_FALSE(Sees("DailyTasksPopup"));

    // On the board the popup has none.
    Tap("dailyTasksButton");
    Until("DailyTasksPopup");
    Wait(0.5);
    EXPECT_FALSE(Sees("dailyTasksPlay"));
    Tap("close");
    UntilGone("DailyTasksPopup");

    // An undo is progress that leaving would cost, and the exit popup says so.
    TapTile(*this, FreeTiles(*this).front());
    UntilHandSettled(*this);
    Tap("undo");
    Wait(1);
    Tap("exitLevel");
    const SceneObject leave = Until("giveUp");
    // The condition acts as well as checks: while the exit popup still offers giveUp and the
    // warning is not up, it taps again, so a tap that came too early does no harm.
    Until([&] {
        if (!Sees("dailyTasksAtStake") && Sees("giveUp"))
            Tap(leave);
        return Sees("dailyTasksAtStake");
    });
    // Closing the warning keeps the level in play, so the win that follows is the first of the
    // three.
    Tap("close");
    WinLevel(*this);
    Until("dailyTasksWinBlock");
    Until("1/3");
    Wait(1);
    Snap("daily-tasks-win.png");
    SkipWinSequence(*this);
    GoToNextLevel(*this);
    // The task asks for three wins: the one above, the one played through here and the one after
    // it. The claim is therefore due in that last win sequence.
    PlayThroughLevels(*this, 1);
    WinLevel(*this);
    Until("dailyTasksWinBlock");
    Until("dailyTaskDone");
    EXPECT_EQ(Claims(), std::vector<std::string>({R"({"task_set":1,"task_id":1})"}));
    SkipWinSequence(*this);

    Kill();
    StartInLobby(*this);
    CloseDuePopups(*this);
    // This 1/3 counts finished tasks, while the 1/3 in the win block counted levels won towards
    // one task.
    EXPECT_THAT(TextOf("dailyTasksButton"), testing::StartsWith("1/3"));
    EXPECT_EQ(Claims().size(), 1) << "nothing is paid twice";

    // The next day brings a new set.
    Skip(24 * 3600);
    // Events are counted from the start of the test, so the first day's set is one and the new set
    // makes two.
    Until([this] { return Analytics("dt_updated").size() == 2; });
    Until([this] { return TextOf("dailyTasksButton").starts_with("0/3"); });
}

TEST_F(DailyTasksJourney, TheBlockHandsItsRewardsPanelOnToTheLeaguesBlockWhichComesUpInItsPlace)
{
    StartAtLevel(*this, 12);
    WinLevel(*this);
    Until("dailyTasksWinBlock");
    // The button can be there before it takes taps, so the wait is for CanTap and not just for the
    // block.
    Until([this] { return CanTap("winSkip"); });
    Tap("winSkip");
    // Three moments are checked in order: the block is gone while its panel stays, the league's
    // block arrives, and the panel gives way to that block's own winRewards.
    UntilGone("dailyTasksWinBlock");
    EXPECT_TRUE(Sees("dailyTasksWinRewards")) << "carried on by the sequence";
    Until("leaguesWinBlock");
    UntilGone("dailyTasksWinRewards");
    EXPECT_TRUE(Sees("leaguesWinBlock > winRewards"));
    SkipWinSequence(*this);
}

// As on the real clock, where the blocks' rows show once they are rasterised, beside the frames: none of the frames
// that bring them in rasterises a task's row, and the league's table shows its rows.
TEST_F(DailyTasksJourney, TheBlocksShowTheirRowsOnceTheyAreRasterised)
{
    StartAtLevel(*this, 12);
    Stage::Current().Incubator().SetSharesFrames(true);
    // Recording starts before the win, so that the costs taken below cover the frames that bring
    // the block in.
    FrameCosts::Keep(true);
    WinLevel(*this);
    Until("dailyTasksWinBlock > dailyTask");
    const auto costs = FrameCosts::Take();
    EXPECT_FALSE(std::ranges::any_of(costs, [](const auto& cost) { return cost.What.starts_with("raster TaskRow"); }));
    // Without this check the one above would also pass if no row had been rasterised at all.
    EXPECT_TRUE(
        std::ranges::any_of(costs, [](const auto& cost) { return cost.What.starts_with("raster ahead TaskRow"); }));
    FrameCosts::Keep(false);
    Until([this] { return CanTap("winSkip"); });
    Tap("winSkip");
    Until("leaguesWinBlock > leaguesRow");
    SkipWinSequence(*this);
}

TEST_F(DailyTasksJourney, FromLevelThirteenTheirBlockMayEndWithTheAdOfferWhoseRewardIsPaidOnce)
{
    // A chance of 1 and a single weighted reward leave nothing to luck: from level 13 the offer is
    // worth 50 coins.
    Config("WinSequenceRewardedAds", R"({"TimerSeconds": 9, "SettingsSets": [{"Levels": [{"LevelFrom": 13,
        "Difficulties": [{"ChanceToShow": 1, "RewardsWithWeight": [{"Weight": 1, "Rewards": {"Coins": 50}}]}]}]}]})");
    StartAtLevel(*this, 13);
    Skip(61); // so that the level's start fetches the published value
    // The open level began before the minute was skipped, so it is left and started anew.
    ExitLevel(*this);
    Tap("play");
    UntilBoardReady(*this);
    UntilAdReady(*this, "win_sequence");
    WinLevel(*this);
    Until("dailyTasksWinBlock");
    const auto coins = Coins();
    Until([this] { return CanTap("watchOffer"); });
    Wait(0.5);
    Tap("watchOffer");
    WatchAd(*this);
    UntilGone("winOffer");
    SkipWinSequence(*this);
    EXPECT_EQ(std::ranges::count_if(Analytics("balance_changed"),
                  [](const auto& change) { return change.at("reason") == "Advertising"; }),
        1);
    // At least 50, because other rewards of the sequence may arrive after the balance was noted.
    // That the advert paid just once is shown by the count above.
    EXPECT_GE(Coins(), coins + 50);
}

TEST_F(DailyTasksJourney, TheTileTasksPictureIsOnTheBoardOfEveryLevelItIsPlayedIn)
{
    // The shipped second day, whose tile task asks for nine tiles of one picture, comes on a day the game opens on.
    StartInLobby(*this, 11);
    CloseDuePopups(*this);
    Skip(24 * 3600);
    Restart();
    UntilLobbyReady(*this);
    CloseDuePopups(*this);
    Until([this] { return Analytics("dt_updated").size() == 2; });
    // Looks up the second task anew at each call, so a target that changes between levels is seen.
    // The cast gives null for a task of another kind, which the assertion below catches.
    const auto tileTask = [this] {
        const auto& task = Resolve<Features::DailyTasks::IDailyTasksService>().DailyTasks().at(1);
        return std::dynamic_pointer_cast<Features::DailyTasks::CollectCertainTileNTimesDailyTask>(task);
    };
    ASSERT_TRUE(tileTask());
    EXPECT_NE(tileTask()->Target(), 0) << "a picture of the catalogue";
    EXPECT_THAT(tileTask()->Description(), testing::HasSubstr(Format("[Graphic={0},", tileTask()->Target())));
    Tap("dailyTasksButton");
    Until("DailyTasksPopup");

    // The boards of all its parts, as the level starts.
    Features::Levels::LevelServiceLoadMapsResult started;
    // Subscribed before the first level is started from the popup. Each start overwrites the last,
    // so after UntilBoardReady the variable holds the level on the board.
    Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(
        &m_Listener, [&](const auto& level) { started = level; });
    auto& faces = Resolve<Features::MahjongGame::IMahjongGameGraphicsFactory>();
    for (int level = 0; level < 3; ++level) {
        if (level == 0)
            Tap("dailyTasksPlay");
        else
            GoToNextLevel(*this);
        UntilBoardReady(*this);
        const int picture = tileTask()->Target();
        int shown = 0;
        // Summed over all parts, so the picture may be missing from one part as long as another
        // has it.
        for (const auto& part : started.Levels) {
            shown += static_cast<int>(std::ranges::count_if(
                part.Map.Dominoes, [&](const auto& tile) { return faces.GetGraphicsId(*tile) == picture; }));
        }
        EXPECT_GT(shown, 0) << "level " << level << ", picture " << picture;
        WinLevel(*this);
    }
    SkipWinSequence(*this);
}

} // namespace
} // namespace Testing
