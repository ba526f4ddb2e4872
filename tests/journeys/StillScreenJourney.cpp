#include "engine/core/Wait.h"
#include "engine/scene/Stage.h"
#include "game/features/levelend/mahjonggamerestartpopup/IMahjongGameRestartPopupSystem.h"
#include "game/features/progress/lives/ILivesService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TestBoards.h"

#include <QElapsedTimer>

#include <functional>
#include <thread>

namespace Testing {
namespace {

/// Of the 600 steps that 10 s at 60 frames a second would take, the most that a window's loop takes for a still screen:
/// the checks and countdowns on the frame time's quarters of a second, and the few that wait by the real clock.
constexpr int RestingSteps = 200;

/// A screen left alone asks for no frame: nothing on it moves, so nothing needs drawing.
class StillScreenJourney : public Journey {
protected:
    /// Runs the game's frames at their pace on the real clock, draws each that is asked for, as a window would, and
    /// counts them.
    long long FrameRequestsOver(double seconds)
    {
        Stage& stage = Stage::Current();
        stage.Grab();
        const long long before = stage.FrameRequests();
        QElapsedTimer clock;
        clock.start();
        while (static_cast<double>(clock.elapsed()) < seconds * 1000) {
            const long long requests = stage.FrameRequests();
            Frames();
            if (stage.FrameRequests() != requests)
                stage.Grab();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return stage.FrameRequests() - before;
    }

    /// The frames that asked to be drawn, of a number of the game's frames at whatever pace; each is drawn.
    int FramesDrawnOf(int frames)
    {
        Stage& stage = Stage::Current();
        stage.Grab();
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const long long requests = stage.FrameRequests();
            Frames();
            if (stage.FrameRequests() != requests) {
                stage.Grab();
                ++drawn;
            }
        }
        return drawn;
    }

    struct Counted {
        int Steps = 0;
        int Drawn = 0;
    };

    /// Runs the game for a time of its clock as a window's frame loop does: a frame at a time while something asks for
    /// frames, and else straight on to the time when something is due, with the rest before that frame. Draws what asks
    /// to be drawn, and counts the steps and the drawings. `afterEachStep` looks at the screen as each step left it.
    Counted RunAsAWindowDoes(double seconds, const std::function<void()>& afterEachStep = {})
    {
        Stage& stage = Stage::Current();
        Runtime& runtime = Runtime::Current();
        stage.Grab();
        Counted counted;
        const double end = Clock.RealSeconds + seconds;
        for (Runtime::Due due = runtime.NextStep();; due = runtime.NextStep()) {
            // The window's timer counts whole milliseconds, and comes no sooner than it was asked.
            const double elapsed = due.NextFrame
                ? FrameSeconds
                : std::max(std::ceil((due.RealTime - Clock.RealSeconds) * 1000) / 1000, FrameSeconds);
            if (Clock.RealSeconds + elapsed > end)
                return counted;
            const long long requests = stage.FrameRequests();
            Clock.Advance(elapsed);
            runtime.Rest(elapsed - FrameSeconds);
            runtime.Step(FrameSeconds);
            ++counted.Steps;
            if (stage.FrameRequests() != requests) {
                stage.Grab();
                ++counted.Drawn;
            }
            if (afterEachStep)
                afterEachStep();
        }
    }

    static std::string WhatKeepsTheFramesComing()
    {
        return "Asked by " + Runtime::Current().FrameRequester() + "\nWaiting:\n"
            + Strings::Join("\n", Detail::DescribePendingWaits());
    }
};

TEST_F(StillScreenJourney, AStillBoardAsksForNoFrame)
{
    StartAtLevel(*this, 4);
    UntilBoardReady(*this);
    Wait(1);
    EXPECT_EQ(FrameRequestsOver(5), 0);
    const Counted still = RunAsAWindowDoes(10);
    EXPECT_EQ(still.Drawn, 0);
    EXPECT_LE(still.Steps, RestingSteps) << WhatKeepsTheFramesComing();

    // It asks again as soon as something moves.
    TapTile(*this, FreeTiles(*this).front());
    EXPECT_GT(FrameRequestsOver(0.2), 0);
}

TEST_F(StillScreenJourney, AStillLobbyAsksForNoFrame)
{
    StartInLobby(*this, 12);
    // The lobby's opening, the bird's arrival and the scenery have come to rest.
    Wait(6);
    EXPECT_EQ(FrameRequestsOver(5), 0);
    const Counted still = RunAsAWindowDoes(10);
    EXPECT_EQ(still.Drawn, 0);
    EXPECT_LE(still.Steps, RestingSteps) << WhatKeepsTheFramesComing();

    Drag({700, 1000}, {300, 1000});
    EXPECT_GT(FrameRequestsOver(0.2), 0);
}

// At level 20 the time task's race and the daily ad progress's window count down by the second, and the deals by the
// day: their texts change in the same frames, one a second.
TEST_F(StillScreenJourney, ALobbyOfCountdownsIsDrawnOnceASecond)
{
    StartInLobby(*this, 20);
    CloseDuePopups(*this);
    Until([&] { return Sees("TimeTaskIcon") && Sees("AdsDailyProgressIcon") && CanTap("play"); });
    Wait(6);
    const int drawn = FramesDrawnOf(10 * 60);
    EXPECT_GE(drawn, 9) << "The countdowns stood still";
    EXPECT_LE(drawn, 11);

    const Counted resting = RunAsAWindowDoes(10);
    EXPECT_GE(resting.Drawn, 9) << "The countdowns stood still";
    EXPECT_LE(resting.Drawn, 11);
    EXPECT_LE(resting.Steps, RestingSteps) << WhatKeepsTheFramesComing();
}

// A popup that the lobby opens by itself, as the time task's at level 20, watches for the player leaving the lobby
// while it is up: that watch asks for no frame, and its countdown and the icons' are drawn in the same frames.
TEST_F(StillScreenJourney, ALobbyWithItsPopupUpIsDrawnOnceASecond)
{
    StartInLobby(*this, 20);
    // The welcome deal comes first, and its sunbeams turn.
    Until("offerBuy");
    Tap("close");
    Until("TimeTaskPopup");
    // The lobby's scenery has come to rest.
    Wait(6);
    const Counted resting = RunAsAWindowDoes(10);
    ASSERT_TRUE(Sees("TimeTaskPopup"));
    EXPECT_GE(resting.Drawn, 9) << "The countdowns stood still";
    EXPECT_LE(resting.Drawn, 11);
    EXPECT_LE(resting.Steps, RestingSteps) << WhatKeepsTheFramesComing();
}

// The lives' popup, left open to wait for the next life, beats its heart for 0.64 s of every 1.6 and turns its rays
// twelve times a second: between the beats the heart holds still and asks for no frame. Its countdown changes with the
// lives' counter under it, once a second, and reads the same; what changes the lives shows at once.
TEST_F(StillScreenJourney, TheLivesPopupRestsBetweenItsHeartsBeats)
{
    StartInLobby(*this, 12);
    Resolve<Features::Lives::ILivesService>().AddLives("Test_used", -1);
    // The lobby's scenery under it has come to rest.
    Wait(6);
    Tap("lives");
    Until("LivesPopup");
    Wait(1);
    // The popup shows hours before the minutes and seconds that both show.
    const auto minutesAndSeconds = [&](std::string_view name) { return TextOf(name).substr(TextOf(name).size() - 5); };
    int apart = 0;
    std::string firstApart;
    const Counted resting = RunAsAWindowDoes(10, [&] {
        if (minutesAndSeconds("LivesPopup > nextLifeTime") != minutesAndSeconds("lives > nextLife") && !apart++)
            firstApart = TextOf("LivesPopup > nextLifeTime") + " over " + TextOf("lives > nextLife");
    });
    EXPECT_GE(resting.Drawn, 300) << "the heart and the rays stood still";
    // Of the 600 steps that frames at every frame would take, about 240 are the beats' and 120 the rays'.
    EXPECT_LE(resting.Steps, 450) << WhatKeepsTheFramesComing();
    EXPECT_EQ(apart, 0) << "the popup's countdown read otherwise than the counter's, as " << firstApart;

    // A life that comes back between the seconds shows at once: the popup leaves its refill for the full lives.
    Resolve<Features::Lives::ILivesService>().AddLives("Test_reward", 1);
    EXPECT_TRUE(Sees("LivesPopup > 5/5"));
    EXPECT_FALSE(Sees("refill"));
}

// The win streak's flame on the lobby's level button flickers for as long as the streak lasts, twelve poses a second,
// where it asked for every frame: of the 600 steps that 10 s at 60 frames a second take, it keeps about 350.
TEST_F(StillScreenJourney, ALobbyWithAWinStreakDrawsItsFlameAFewTimesASecond)
{
    StartInLobby(*this, 12);
    Option("WinStreak", "3");
    Restart();
    UntilLobbyReady(*this);
    Until("streakBadge");
    // The lobby's scenery has come to rest.
    Wait(6);
    const Counted resting = RunAsAWindowDoes(10);
    EXPECT_GE(resting.Drawn, 100) << "the flame stood still";
    EXPECT_LE(resting.Steps, 400) << WhatKeepsTheFramesComing();
}

// The tug match's and the coins rush's countdowns, in the lobby's icons and on the match's page, change in the same
// frames as the lobby's others, whenever the match or the run began: a lobby with both going is drawn once a second.
TEST_F(StillScreenJourney, TheEventsCountdownsAreDrawnWithTheLobbysOthers)
{
    const auto expectOnceASecond = [&](std::string_view what) {
        const Counted resting = RunAsAWindowDoes(10);
        EXPECT_GE(resting.Drawn, 9) << what << ": the countdowns stood still";
        EXPECT_LE(resting.Drawn, 11) << what;
        EXPECT_LE(resting.Steps, RestingSteps) << what << ": " << WhatKeepsTheFramesComing();
    };
    StartInLobby(*this, 30);
    CloseDuePopups(*this);
    Tap("TugMatchIcon");
    Tap("tugMatchStart");
    Until("tugMatchBracketView");
    UntilGone("tugMatchSearch");
    Wait(1);
    Tap("tugMatchTableTouch");
    Until("tugMatchPlay");
    Wait(1);
    expectOnceASecond("the match's page over the lobby");

    Tap("close");
    UntilGone("TugMatchPopup");
    // Half a second off the whole seconds of the lobby's other countdowns.
    Wait(0.55);
    Tap("CoinsRushIcon");
    Tap("coinsRushStartSearch");
    Until("20/20");
    Tap("coinsRushTapToContinue");
    Until("coinsRushProgress");
    Tap("CoinsRushMainLobby > close");
    UntilGone("CoinsRushMainLobby");
    // The lobby's scenery has come to rest.
    Wait(6);
    ASSERT_TRUE(Sees("tugMatchIconTimer") && Sees("coinsRushIconTime"));
    expectOnceASecond("the lobby");
}

// The popups that a level can end in move for as long as they show: the exit's signpost and the restart's heart sway
// slowly, a few poses a second with the rays behind them, and a stake at risk trembles at every frame of 0.6 s of each
// 2, holding still in between. None asks for every frame.
TEST_F(StillScreenJourney, TheLevelsPopupsSwayAndTrembleAFewTimesASecond)
{
    const auto expectAtRest = [&](std::string_view what, int leastDrawn, int mostSteps) {
        Wait(1);
        const Counted resting = RunAsAWindowDoes(10);
        EXPECT_GE(resting.Drawn, leastDrawn) << what << " stood still";
        EXPECT_LE(resting.Steps, mostSteps) << what << ": " << WhatKeepsTheFramesComing();
    };
    StartAtLevel(*this, 2);
    PlayMaps(*this, {FlatMap("AAABBBCCC")});
    for (const int face : {0, 0, 0, 1, 1, 1}) {
        const DominoList tiles = FreeTiles(*this);
        TapTile(*this, *std::ranges::find(tiles, face, &Features::MahjongGame::MahjongDomino::Id));
    }
    UntilHandSettled(*this);
    Tap("exitLevel");
    Until("ExitPopup");
    // Of the 600 steps that frames at every frame would take, about 120 are the sway's and the rays'.
    expectAtRest("the exit's signpost", 100, 350);

    Tap("giveUp");
    Until("progressAtStake");
    // About 180 more are the tremble's.
    expectAtRest("the progress at stake", 200, 450);

    Tap("playOn");
    UntilGone("ExitPopup");
    Resolve<Features::MahjongGameRestartPopup::IMahjongGameRestartPopupSystem>().RunRestartFlow(true);
    Until("RestartPopup");
    expectAtRest("the restart's heart", 100, 350);
}

// Nobody sees the lobby's controls under the league's screen, which slides them out of the window, nor under the shop,
// which covers the whole window: they are hidden there, so that their countdowns draw nothing, and they show again as
// the screen or the shop begins to go, as they were. The heart that broke for a lost level does not break again then.
TEST_F(StillScreenJourney, TheLobbysCountdownsDrawNothingWhereNobodySeesThem)
{
    StartAtLevel(*this, 20);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Tap("play");
    UntilBoardReady(*this);
    ExitLevel(*this);
    CloseDuePopups(*this);
    Until([&] { return Sees("TimeTaskIcon") && CanTap("leaguesButton"); });
    // The broken heart has fallen and the lobby's scenery has come to rest.
    Wait(6);
    const SceneObject countdowns = Find("lobbyLeft");
    const SceneObject lives = Find("livesCount");
    const auto expectShownAsTheyWere = [&](std::string_view what) {
        for (int frame = 0; frame < 100; ++frame) {
            Frames();
            ASSERT_EQ(lives->opacity(), 1) << "the heart broke again as " << what;
        }
    };
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    Wait(1);
    const Counted league = RunAsAWindowDoes(10);
    EXPECT_LE(league.Drawn, 1) << "the countdowns under the league's screen";
    Tap("leaguesClose");
    Until([&] { return countdowns.IsActive(); }, 0.1, "the controls, as the screen goes");
    expectShownAsTheyWere("the league's screen went");
    Until([&] { return CanTap("openShop"); });

    Tap("openShop");
    Until("shop");
    Until([&] { return !countdowns.IsActive(); }, 1, "the controls hidden under the shop");
    Tap("shop > close");
    EXPECT_TRUE(countdowns.IsActive() && Sees("shop")) << "they show under the shop as it goes";
    expectShownAsTheyWere("the shop went");
}

} // namespace
} // namespace Testing
