/*
 * Follows levels from the content server to the board and checks what happens when one can't be
 * fetched, is damaged or is cut short by a crash. Most tests publish a small curve first, start at
 * a chosen level, and then take the connection away or kill the game. Progress, lives and the win
 * streak are compared before and after, since a level that never started must cost nothing.
 */
#include "engine/core/Resources.h"
#include "engine/device/Network.h"
#include "engine/device/Preferences.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LoopbackServer.h"
#include "support/TestCurve.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

class LevelsJourney : public Journey {
protected:
    Features::UserProgress::IUserProgressService& Progress()
    {
        return Resolve<Features::UserProgress::IUserProgressService>();
    }

    /// The next start plays small levels that only the content server has.
    void UseTestCurve()
    {
        constexpr int Levels = 15;
        Config("LevelsVersion", TestCurveConfig("test", Levels));
        // The curve is chosen before the launch and published while a game is running. The quit
        // afterwards leaves each test free to make its own start.
        Launch();
        PublishTestCurve("test", Levels);
        Quit();
    }

    // Puts both values into one text, so a single comparison covers them and a failure shows the
    // two together.
    std::string LivesAndStreak()
    {
        return Format("{0} lives, a streak of {1}", Resolve<Features::Lives::ILivesService>().LivesCount(),
            Resolve<Features::WinStreak::IWinStreakService>().CurrentStreak());
    }

    /// Taps "play" and waits until the game is back in the lobby, and has said why.
    void FailToPlay(const std::string& notice)
    {
        const SceneObject lobby = Find("lobby");
        Tap("play");
        // The handle turns false once the old lobby is destroyed. Without this wait the next line
        // could be satisfied by the lobby that is just about to close.
        Until([&] { return !lobby; });
        UntilLobbyReady(*this);
        CloseNotice(notice);
    }

    void CloseNotice(const std::string& notice)
    {
        Until(notice);
        Tap("Close");
        UntilGone(notice);
    }
};

TEST_F(LevelsJourney, AttemptsAndAWinOverSeveralBoardsSurviveACrash)
{
    UseTestCurve();
    StartAtLevel(*this, 4);
    UntilBoardReady(*this);
    const auto firstAttempt = DescribeBoard(*this);
    const int attempt = Progress().GetAttempt();

    // Killing the game gives it no orderly quit, so the new attempt number can only come from what
    // was stored while the level was being played.
    Kill();
    Start();
    UntilBoardReady(*this);
    EXPECT_EQ(Progress().GetAttempt(), attempt + 1);
    // The new attempt also deals the tiles differently, so a crash does not bring back the board
    // that the player has already seen.
    EXPECT_NE(DescribeBoard(*this), firstAttempt);

    WinBoard(*this);
    // The level has more than one board, so clearing the first must not count as a win yet.
    EXPECT_EQ(Progress().GetLevel(), 4);
    WinLevel(*this);
    // Killed right after the win, so "Level 5" shows that progress was stored at the win and not
    // on leaving the popup.
    Kill();
    Start();
    Until("Level 5");
}

TEST_F(LevelsJourney, ALevelThatOnlyTheServerHasPlaysAgainWhenTheServerIsDown)
{
    LoopbackServer server;
    for (const auto& [path, text] : TestCurve("v2", 2))
        server.Route("/Production/" + path, LoopbackServer::Reply{text});
    // The address has to be in the environment before the launch. The guard removes it again
    // however the test ends, so later tests are not sent to a server that is gone.
    setenv("WAYFARER_CONTENT_SERVER", server.Url().c_str(), 1);
    const ScopeGuard restore([] { unsetenv("WAYFARER_CONTENT_SERVER"); });
    Config("LevelsVersion", TestCurveConfig("v2", 2));

    Launch();
    const auto hasBoard = [this] {
        // The service may not be bound yet while the game starts, so a null result just means
        // waiting on.
        const auto* board = Services().TryResolve<Features::MahjongGame::IMahjongService>();
        return board && !board->Dominoes().empty();
    };
    PumpUntil(hasBoard, [this] { Frames(); });
    EXPECT_EQ(server.Count("GET /Production/Levels/v2/1.json"), 1);

    // With the server stopped, the level can only come from what the first run kept. It is then
    // won to show that it is whole.
    server.Stop();
    Restart();
    WinLevel(*this);
    EXPECT_EQ(Progress().GetLevel(), 2);
}

TEST_F(LevelsJourney, ALevelThatFailsToStartCostsNoLifeAndNoStreak)
{
    UseTestCurve();
    StartInLobby(*this, 12);
    Tap("play");
    WinLevel(*this);
    SetOnline(false);
    m_Log.AllowError("The device is offline");
    m_Log.ExpectError("Max retries reached");
    m_Log.ExpectError("The configuration of level 13 can't be found");
    // The state that all the failed starts below are measured against: the life and the streak
    // have to be the same after each of them.
    const std::string afterWin = LivesAndStreak();
    ASSERT_EQ(afterWin, "5 lives, a streak of 1");

    SkipWinSequence(*this);
    Tap("nextLevel");
    // The failed start from the win popup ends in the lobby, so the lobby is awaited before the
    // notice is closed.
    UntilLobbyReady(*this);
    CloseNotice("No connection");
    EXPECT_EQ(LivesAndStreak(), afterWin) << "a missing level, from the win popup";
    FailToPlay("No connection");
    EXPECT_EQ(LivesAndStreak(), afterWin) << "a missing level, from the lobby";

    SetOnline(true);
    m_Log.ExpectError("JsonException");
    // The text breaks off inside the list, so the parser fails. The connection is back by now,
    // which makes the map itself the only thing wrong.
    Resources::Override("Maps/test/test13/map.json", R"({"Dominoes": [)");
    FailToPlay("Level not loaded");
    Kill();
    Start();
    EXPECT_EQ(LivesAndStreak(), afterWin) << "a damaged map";

    Tap("play");
    UntilBoardReady(*this);
    // A start that succeeds takes one life, 5 to 4, and keeps the streak. This shows that the
    // unchanged values above were not just a count that never moves.
    EXPECT_EQ(LivesAndStreak(), "4 lives, a streak of 1");
}

TEST_F(LevelsJourney, ALevelThatCanNotBeHadIsExplainedAndTheLobbyStaysUsable)
{
    UseTestCurve();
    m_Log.AllowError("The device is offline");
    m_Log.AllowError("Max retries reached");
    m_Log.AllowError("The configuration of level 8 can't be found");
    StartInLobby(*this, 7);
    Tap("play");
    WinLevel(*this);
    SkipWinSequence(*this);
    Quit();

    // Without leagues the game starts on the board of the next level, which it never had.
    Options.Prepare = {};
    SetOnline(false);
    Start();
    Until("No connection");
    // A missing level is explained by the notice and must not be treated as a failed start of the
    // whole game.
    EXPECT_FALSE(Sees("startFailed"));
    Tap("Close");
    UntilLobbyReady(*this);

    Tap("play");
    Until("No connection");
    Tap("Try again");
    // The notice has to vanish before it is awaited again, or the old one would pass for the
    // result of the second try.
    UntilGone("No connection");
    Until("No connection");
    SetOnline(true);
    Tap("Try again");
    UntilBoardReady(*this);
    EXPECT_EQ(Progress().GetLevel(), 8);
}

TEST_F(LevelsJourney, ThePlayButtonFollowsTheLevelAndItsDifficultyAndStartsIt)
{
    UseTestCurve();
    StartInLobby(*this, 11);
    // Only level 13 is marked as difficult, so moving to 13 and back to 12 has to bring the mark
    // and take it away again.
    Resources::Override("Levels/test/13.json", R"({"DifficultLevel": 2})");
    Option("Current Level", "13");
    Until("lobby > Hard");
    Option("Current Level", "12");
    UntilGone("lobby > Hard");
    EXPECT_EQ(TextOf("play"), "Level 12");

    Tap("play");
    UntilBoardReady(*this);
    Option("Skip Level");
    EXPECT_EQ(Progress().GetLevel(), 13);
    // The level counts as passed at once, but the displayed number stays at 12 until the win popup
    // is left. Code that shows a level has to choose between the two on purpose.
    EXPECT_EQ(Progress().GetDisplayedLevel(), 12);
    LeaveWinPopupForLobby(*this);
    EXPECT_EQ(Progress().GetDisplayedLevel(), 13);
    Until("lobby > Hard");
}

TEST_F(LevelsJourney, TheGameNoticesTheConnectionAndStillPlaysWithoutIt)
{
    Options.Device.IsDevelopment = true;
    Start();
    Option("Connection overlay", "true");
    Until([this] { return TextOf("internetAccess") == "True"; });
    EXPECT_EQ(TextOf("pingTime"), "24.0");

    Option("Online", "false");
    Until([this] { return TextOf("internetAccess") == "False"; });
    Option("Connection overlay", "false");
    UntilGone("internetAccess");

    Restart();
    // The switch was set before the restart, so this checks that it is remembered; the level is
    // then won without a connection.
    EXPECT_FALSE(Network::IsOnline());
    WinLevel(*this);
}

} // namespace
} // namespace Testing
