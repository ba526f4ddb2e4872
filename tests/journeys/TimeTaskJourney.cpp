/*
 * Plays the timed race from its start in the lobby to a win, a loss or a result taken away midway,
 * and checks that coins are paid once for a win. StartRace begins at level 14 with the target at
 * 17, so three wins are needed: PlayThroughLevels takes two and WinLevel the last. Time is moved
 * on with Skip, and payments are counted from the analytics.
 */
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

class TimeTaskJourney : public Journey {
protected:
    // Filters by currency as well as by reason, so another currency in the same reward does not
    // raise the count.
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("balance_changed"), [](const auto& change) {
            return change.at("reason") == "TimeTask_reward" && change.at("model") == "CurrencyCoinsUserModel";
        }));
    }

    void StartRace()
    {
        StartInLobby(*this, 14);
        Until("TimeTaskPopup");
        Snap("time-task-popup.png");
        EXPECT_TRUE(Sees("Reach level 17 before the time runs out!"));
    }
};

TEST_F(TimeTaskJourney, FromLevelFourteenARaceStartsInTheLobbyAndReachingItsLevelPaysOnce)
{
    // One level too early: no icon may show. StartRace then starts the lobby again at level 14.
    StartInLobby(*this, 13);
    Wait(1);
    EXPECT_FALSE(Sees("TimeTaskIcon"));

    StartRace();
    EXPECT_EQ(Analytics("time_task_started").size(), 1);
    Tap("close");
    UntilGone("TimeTaskPopup");
    const SceneObject icon = Until("TimeTaskIcon");
    EXPECT_LT(icon.WorldPosition().x(), 540);
    // Ten seconds into a race of two hours.
    Until("01:59:50");

    Tap("TimeTaskIcon");
    Tap("timeTaskPlay");
    UntilBoardReady(*this);
    PlayThroughLevels(*this, 2);
    WinLevel(*this);
    Until("timeTaskWon");
    Until("You made it in time!");
    Snap("time-task-won.png");
    EXPECT_EQ(Paid(), 1);
    SkipWinSequence(*this);

    // The events from before the kill are still counted after it, so a second payment on restart
    // would make this 2.
    Kill();
    StartInLobby(*this);
    Wait(1);
    EXPECT_EQ(Paid(), 1) << "nothing is paid twice";
    EXPECT_FALSE(Sees("TimeTaskIcon")) << "on its cooldown";
    EXPECT_EQ(Analytics("time_task_completed").size(), 1);
}

// As on the real clock: the race's rewards are made ahead, across frames, before its popup shows them.
TEST_F(TimeTaskJourney, TheRacesRewardsAreMadeAheadOfItsPopup)
{
    StartRace();
    Tap("close");
    UntilGone("TimeTaskPopup");
    // Switched on after the first popup has gone, so that the costs kept cover just the second
    // opening.
    Stage::Current().Incubator().SetSharesFrames(true);
    FrameCosts::Keep(true);
    Tap("TimeTaskIcon");
    Until("timeTaskPlay");
    Wait(1);
    // Taken before keeping is switched off again. One cost with this prefix is enough to show that
    // a reward was made by incubation.
    const auto costs = FrameCosts::Take();
    FrameCosts::Keep(false);
    EXPECT_TRUE(
        std::ranges::any_of(costs, [](const auto& cost) { return cost.What.starts_with("incubate Rewards/Start/"); }));
    EXPECT_TRUE(Sees("150")) << "and shown";
}

TEST_F(TimeTaskJourney, TimeRunningOutInTheLobbyShowsTheLossAtOnceAndTheLastLevelGetsALastStand)
{
    StartRace();
    Tap("close");
    UntilGone("TimeTaskPopup");
    Until("TimeTaskIcon");
    // One second past the race's two hours.
    Skip(2 * 3600 + 1);
    Until("TimeTaskPopup");
    Until("Time is up! A new race starts soon.");
    Snap("time-task-lost.png");
    Wait(1);
    // The loss has to be dismissed by a touch, after which the icon goes too.
    Tap("timeTaskLostTouch");
    UntilGone("TimeTaskPopup");
    UntilGone("TimeTaskIcon");

    // After the cooldown the next race starts, and time runs out in its last level: winning that still wins it.
    Skip(1801);
    GoToLobby(*this);
    Until("TimeTaskPopup");
    Tap("timeTaskPlay");
    UntilBoardReady(*this);
    PlayThroughLevels(*this, 2);
    // Two of the three levels are won by now, so the time runs out on the board of the third.
    Skip(2 * 3600 + 1);
    Wait(1);
    WinLevel(*this);
    Until("You made it in time!");
    // One payment in all: the lost race paid nothing.
    EXPECT_EQ(Paid(), 1);
}

TEST_F(TimeTaskJourney, AResultTakenByTheCooldownWhileTheWinPopupPlaysLetsThePopupGoOn)
{
    StartRace();
    Tap("timeTaskPlay");
    UntilBoardReady(*this);
    PlayThroughLevels(*this, 2);
    WinLevel(*this);
    // This block shows while the win popup is still playing, before the race's result has had its
    // turn.
    Until("dailyTasksWinBlock");
    // The cooldown ends, and with it the result that the popup chose to show.
    Resolve<Features::TimeTask::ITimeTaskGeneralDataProvider>().GoToReadyForLaunch();
    SkipWinSequence(*this);
    // The popup must reach its end without the race's panel, and the coins are paid once even
    // though that panel never showed.
    EXPECT_FALSE(Sees("timeTaskWon"));
    EXPECT_EQ(Paid(), 1);
}

} // namespace
} // namespace Testing
