#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TestBoards.h"
#include "support/WinPlay.h"

#include <set>

namespace Testing {
namespace {

using namespace Features;

class WinPopupJourney : public Journey {
protected:
    UserProgress::IUserProgressService& Progress() { return Resolve<UserProgress::IUserProgressService>(); }
    std::int64_t Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }
    int LivesCount() { return Resolve<Lives::ILivesService>().LivesCount(); }

    /// Another device's state at level 30 in the cloud, and level 12 won by its last tile on its way to the hand as
    /// the settings open, so that the win popup waits behind them.
    void WinUnderTheSettingsBesideAnotherDevicesState()
    {
        StartAtLevel(*this, 12);
        UntilBoardReady(*this);
        PlayMaps(*this, {FlatMap("AAA")});
        std::ostringstream printed;
        RunDriveLine(*this, "cloud-other-device 50a4c10d-0000-4000-8000-0000000000a4 1 30 500", printed);
        const DominoList tiles = FreeTiles(*this);
        for (const auto& tile : tiles)
            TapTile(*this, tile);
        Tap("settings");
        Until([&] { return Progress().GetLevel() == 13; }, Patience, "the win");
    }

    void WinATinyLevel()
    {
        PlayMaps(*this, {FlatMap("AAA")});
        WinLevel(*this);
    }

    void UntilText(std::string_view name, std::string_view text)
    {
        Until([&] { return Sees(name) && TextOf(name) == text; }, Patience, Format("{0} to read {1}", name, text));
    }
};

TEST_F(WinPopupJourney, ANewPlayerWinsTenLevelsInARowAndGoesOnFromTheLobby)
{
    ShowsTutorials = true;
    Start();

    std::set<std::string> badges;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const auto coinsBefore = Coins();
        WinLevel(*this);
        Until("winCoins");

        // The last five are watched to their end; the first are tapped through.
        if (level > 5) {
            Until([&] {
                for (const auto* badge : {"winStreakIcon", "goldBag"}) {
                    if (Sees(badge))
                        badges.insert(badge);
                }
                return Sees("coinsFlight");
            });
            UntilText("winCoins", ToText(Coins() - coinsBefore));
        }
        EXPECT_EQ(Progress().GetLevel(), level + 1);
        GoToNextLevel(*this);
    }

    EXPECT_EQ(badges.size(), 2);
    UntilBoardReady(*this);
    EXPECT_EQ(TextOf("levelTitle"), "Level 11");
    EXPECT_EQ(TextOf("coins"), ToText(Coins()));
    EXPECT_EQ(LivesCount(), 4);
}

TEST_F(WinPopupJourney, TheStreakMultipliesTheCoinsWhichFlyToTheCounterAndTheCountdownStartsTheNextLevel)
{
    StartAtLevel(*this, 7);
    UntilBoardReady(*this);
    Option("WinStreak", "2");
    Restart();
    WinLevel(*this);
    EXPECT_EQ(Coins(), 340);
    EXPECT_EQ(TextOf("gameView > coins"), "300");

    Until("winStreakIcon");
    Snap("win-streak.png");
    EXPECT_EQ(TextOf("winStreakIcon"), "x2");
    EXPECT_EQ(TextOf("winCoins"), "20");
    EXPECT_EQ(TextOf("leaguesProgress"), "6/10");
    Until("coinsFlight");
    Snap("win-coins-flight.png");
    EXPECT_FALSE(Sees("winStreakIcon"));
    EXPECT_EQ(TextOf("winPopup > coins"), "300");
    UntilText("winCountdown", "Level 8 starts in 5");
    const double countdownStart = Time::Now();
    EXPECT_FALSE(Sees("winLobby"));
    UntilText("winCoins", "40");
    UntilText("leaguesProgress", "7/10");
    UntilText("winPopup > coins", "320");
    UntilText("winPopup > coins", "340");

    UntilText("winCountdown", "Level 8 starts in 1");
    Until("winTransition");
    EXPECT_NEAR(Time::Now() - countdownStart, 8.3, 0.2);
    UntilGone("winPopup");
    UntilBoardReady(*this);
    EXPECT_EQ(TextOf("levelTitle"), "Level 8");
    EXPECT_EQ(TextOf("coins"), "340");
}

TEST_F(WinPopupJourney, TheTenthWinOpensTheLobbyAndLaterWinsOfferIt)
{
    StartAtLevel(*this, 10);
    WinATinyLevel();
    Until("The Leagues are open!");
    Snap("win-leagues-open.png");
    UntilText("leaguesProgress", "10/10");
    // The lobby comes up behind the popup once the coins have landed, and then only its own counter shows them.
    Until("lobby > coins");
    EXPECT_EQ(TextOf("lobby > coins"), ToText(Coins()));
    UntilGone("winPopup > coins");
    EXPECT_TRUE(Sees("winPopup > leaguesProgress"));
    UntilGone("winPopup");
    UntilLobbyReady(*this);
    EXPECT_EQ(
        Resolve<Kestrel::Platform::Navigator::INavigator>().CurrentState()->Params().Get<Lobby::EnterToLobbyReason>(
            "EnterReason"),
        Lobby::EnterToLobbyReason::AfterVictory);
    EXPECT_EQ(TextOf("coins"), ToText(Coins()));
    EXPECT_EQ(TextOf("play"), "Level 11");

    WinATinyLevel();
    Until("winLobby");
    Snap("win-lobby-offer.png");
    EXPECT_FALSE(Sees("preLeagues"));
    TapAt({30, 300});
    Wait(10);
    EXPECT_EQ(TextOf("nextLevel"), "Level 12");
    EXPECT_EQ(TextOf("winPopup > coins"), ToText(Coins()));

    LeaveWinPopupForLobby(*this);
    UntilLobbyReady(*this);
    EXPECT_EQ(Progress().GetAttempt(), -1);
}

TEST_F(WinPopupJourney, TappingAsFastAsPossibleStartsOneLevelAndPaysOnce)
{
    StartAtLevel(*this, 2);
    WinLevel(*this);
    Until("winPopup");

    const QPointF onTheButton{540, 1670};
    for (int taps = 0; Sees("winPopup"); ++taps) {
        ASSERT_LT(taps, 600);
        TapAt(onTheButton);
    }
    UntilBoardReady(*this);

    EXPECT_EQ(Progress().GetLevel(), 3);
    EXPECT_EQ(Progress().GetAttempt(), 0);
    EXPECT_EQ(LivesCount(), 4);
    EXPECT_EQ(Coins(), 320);
    EXPECT_EQ(TextOf("coins"), "320");
}

TEST_F(WinPopupJourney, AStateLoadedBeforeTheWinPopupCameTakesTheBoardAwayAndThePopupWithIt)
{
    // The player signs in from the settings into another device's state.
    WinUnderTheSettingsBesideAnotherDevicesState();
    SignIntoFacebookFromSettings(*this);
    // Neither over the loading nor over the loaded state's lobby does the old level's win popup come, whose blocks
    // would wait there for ever on the features of the loaded state.
    EXPECT_FALSE(SeenUntilTheLoadedLobby(*this, "winPopup"));
    EXPECT_EQ(Progress().GetLevel(), 30);
    EXPECT_EQ(TextOf("lobby > coins"), "500");

    // The loaded level plays, and its own win popup comes.
    Tap("play");
    UntilBoardReady(*this);
    WinLevel(*this);
    Until("winPopup");
    EXPECT_EQ(Progress().GetLevel(), 31);
}

TEST_F(WinPopupJourney, ASignInStartedUnderTheSettingsThatLoadsAStateBeforeTheWinPopupCameTakesThePopupAlong)
{
    WinUnderTheSettingsBesideAnotherDevicesState();
    // The sign-in runs while the settings are up: the loading screen's gates close them as they begin, and the win
    // popup that waited behind them must not come in the moments before the board is left.
    std::ostringstream printed;
    RunDriveLine(*this, "cloud-signin Facebook", printed);
    Until("signInSheet");
    Tap("signInAccount1");
    EXPECT_FALSE(SeenUntilTheLoadedLobby(*this, "winPopup"));
    EXPECT_EQ(Progress().GetLevel(), 30);
    EXPECT_EQ(TextOf("lobby > coins"), "500");
}

} // namespace
} // namespace Testing
