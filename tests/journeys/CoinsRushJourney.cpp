/*
 * Plays the coins rush from the lobby to the shared pot: a run is started on its panel, goes on
 * for three won levels, pays once, and is lost by a retry, a give-up or a kill in a level. The
 * fixture's helpers poll the screen and clear what is in the way, so a test can wait for a panel
 * whatever popups come before it. Outcomes are read from recorded analytics and saved preferences,
 * which span the restarts within a test. StartRun needs the lobby open and ends on a ready board.
 */
#include "engine/device/Preferences.h"
#include "journeys/WildTaps.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TutorialPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

class CoinsRushJourney : public Journey {
protected:
    // Counts payouts, not coins: a change must carry both the rush's reason and the coins model,
    // so coins from elsewhere leave the count alone. A pot paid twice would give 2.
    int Paid() const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("balance_changed"), [](const auto& change) {
            return change.at("reason") == "CoinsRushReward" && change.at("model") == "CurrencyCoinsUserModel";
        }));
    }
    // Read from the saved user model. Without a save, without the counts or without an entry for
    // the rush the result is 0, so a first decline shows as 0 to 1.
    static int Declines()
    {
        const Json model = Json::Parse(Preferences::GetString("UserModel-GameEventsManagerUserModel", "{}"));
        const Json* counts = model.Find("EventsDisinterestedCounts");
        const Json* declines = counts ? counts->Find("CoinsRush") : nullptr;
        return declines ? declines->AsInt() : 0;
    }
    // Takes the latest event of that name, so one must have been recorded already. The stat is
    // JSON text inside a parameter, hence the parse.
    Json Stat(std::string_view event) const { return Json::Parse(Analytics(event).back().at("cr_stat")); }

    /// Through the win popup's blocks before the coins rush's.
    void UntilCoinsRushBlock()
    {
        Until([&] {
            // Looked for before anything is tapped, since a tap made once the block is up could
            // act on the rush's own panels.
            if (Sees("coinsRushWinBlock"))
                return true;
            if (CanTap("winSkip"))
                Tap("winSkip");
            else
                TapAt({30, 300});
            Wait(0.2);
            return false;
        });
    }

    /// The start panel, from the popup that the lobby opens by itself or from the icon. Other features' popups, such
    /// as the deals that open from level 16, are closed; the coins rush's own may come among them.
    void UntilStartPanel()
    {
        Until([&] {
            // This check has to come first: the start panel has a close button too, and closing it
            // counts as a decline.
            if (Sees("coinsRushStart"))
                return true;
            if (CanTap("close"))
                Tap("close");
            else if (CanTap("CoinsRushIcon"))
                Tap("CoinsRushIcon");
            Wait(0.3);
            return false;
        });
    }

    /// The run's three levels, each won and the next one played from the win popup.
    void WinTheRunsLevels()
    {
        for (int level = 0; level < 2; ++level) {
            WinLevel(*this);
            GoToNextLevel(*this);
        }
        // The third win stays in its win popup, so that the caller decides what happens there: a
        // kill, a quit or the replay.
        WinLevel(*this);
    }

    /// The popup that the lobby opens by itself replays the final win and shares the pot; nothing is paid again after.
    void SharedOnceInTheNextLobby()
    {
        // Expects a run whose final win is not yet shared and a game that has been stopped.
        StartInLobby(*this);
        Until([&] {
            if (Sees("coinsRushWellDone"))
                return true;
            // While one of the rush's own popups is up, nothing is closed; a tap there could end
            // the replay before the well-done panel shows.
            if (!Sees("CoinsRushBeforeTryAgain") && !Sees("CoinsRushMainLobby") && CanTap("close"))
                Tap("close");
            Wait(0.3);
            return false;
        });
        EXPECT_TRUE(Sees("CoinsRushBeforeTryAgain")) << "the lobby's own display is on its cooldown";
        EXPECT_EQ(Paid(), 1);
        Tap("coinsRushWellDone > close");
        CloseDuePopups(*this);
        Kill();
        // A second start shows that the payout was saved: a pot shared again would raise the count
        // from 1 to 2.
        StartInLobby(*this);
        CloseDuePopups(*this);
        EXPECT_EQ(Paid(), 1);
    }

    /// The start panel's search, then the run's first panel and the board.
    void StartRun()
    {
        UntilStartPanel();
        Tap("coinsRushStartSearch");
        // The search has filled the field once all 20 places are taken; the tap to continue comes
        // after that.
        Until("20/20");
        Tap("coinsRushTapToContinue");
        Until("coinsRushProgress");
        Until("0/3");
        Tap("coinsRushPlay");
        UntilBoardReady(*this);
    }
};

TEST_F(CoinsRushJourney, ThreeWonLevelsShareThePotOnceAndTheCooldownEndsByItself)
{
    StartInLobby(*this, 17);
    // An absent icon is checked just once, so the lobby first gets time to show it.
    Wait(1);
    EXPECT_FALSE(Sees("CoinsRushIcon")) << "below level 18";

    StartInLobby(*this, 18);
    Until("CoinsRushIcon > Rush!");
    StartRun();
    EXPECT_EQ(Stat("coins_rush_started")["att"].AsInt(), 1);

    for (int level = 0; level < 2; ++level) {
        WinLevel(*this);
        UntilCoinsRushBlock();
        // The first win shows 1/3 and the second 2/3. The third is left out of the loop because
        // its block goes on to the well-done and sharing panels.
        Until(Format("{0}/3", level + 1));
        GoToNextLevel(*this);
    }
    WinLevel(*this);
    UntilCoinsRushBlock();
    Until("coinsRushWellDone");
    Snap("coins-rush-well-done.png");
    Until("coinsRushSharing");
    Snap("coins-rush-sharing.png");
    // The pot is already paid while the sharing panel shows, so the kill below can neither lose it
    // nor bring it again.
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(Stat("coins_rush_completed")["win"].AsInt(), 1);

    Kill();
    StartInLobby(*this);
    EXPECT_EQ(Paid(), 1) << "a kill while the share shows pays nothing again";
    CloseDuePopups(*this);
    Until("coinsRushIconCooldown");
    Tap("CoinsRushIcon");
    Until("CoinsRushCooldown");
    Snap("coins-rush-cooldown.png");
    // The cooldown popup stays open over the skip, so it has to go away without a tap before the
    // icon offers a rush again.
    Skip(3600);
    UntilGone("CoinsRushCooldown");
    Until("CoinsRushIcon > Rush!");
}

TEST_F(CoinsRushJourney, TheFirstPanelOfARunExplainsTheFieldTheLevelsAndPlay)
{
    TutorialsShown = {"CoinsRush"};
    StartInLobby(*this, 18);
    UntilStartPanel();
    Tap("coinsRushStartSearch");
    Until("20/20");
    Snap("coins-rush-start.png");
    Tap("coinsRushTapToContinue");
    UntilTutorialStage(*this, "CoinsRush", "Field");
    EXPECT_TRUE(Sees("These players race with you. Each level you win leaves fewer of them!"));
    FollowTutorial(*this);
    std::vector<std::string> stages;
    // Completions of other tutorials are dropped. The vectors are compared in order, so a missing,
    // repeated or swapped stage fails.
    for (const AnalyticsParams& params : Analytics("tutor_completed")) {
        if (params.at("tutorial_name") == "CoinsRush")
            stages.push_back(params.at("stage_name"));
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"Field", "Levels", "Play"}));
    Until("Press Play to begin!");
    Snap("coins-rush-first-panel.png");
}

TEST_F(CoinsRushJourney, AnIdleRushIsOfferedInTheWinPopupWhereClosingItDeclinesIt)
{
    StartAtLevel(*this, 18);
    WinLevel(*this);
    UntilCoinsRushBlock();
    // Taken before the panel is closed, so the check is on the difference and not on a fixed
    // count.
    const int declines = Declines();
    Tap("coinsRushStart > close");
    SkipWinSequence(*this);
    EXPECT_EQ(Declines(), declines + 1);
    auto opened = Analytics("popup_opened");
    std::erase_if(opened, [](const auto& event) { return event.at("popup_name") != "CoinsRushStarPopup"; });
    // Stops the test here if no such popup was recorded, as back() needs an element.
    ASSERT_FALSE(opened.empty());
    EXPECT_FALSE(opened.back().contains("popup_game_place")) << "the win popup's panels have no place";
    EXPECT_TRUE(Analytics("coins_rush_started").empty());
}

TEST_F(CoinsRushJourney, AFinalWinLeftBeforeItsBlockIsSharedWhenThePlayerComesBack)
{
    StartInLobby(*this, 18);
    StartRun();
    WinTheRunsLevels();
    // Killed without waiting for the rush's block, so the share has to come from what was saved at
    // the win.
    Kill();

    SharedOnceInTheNextLobby();
}

TEST_F(CoinsRushJourney, AGameClosedAsTheWinPopupReplaysTheFinalWinSharesItAtTheNextStart)
{
    StartInLobby(*this, 18);
    StartRun();
    WinTheRunsLevels();
    UntilCoinsRushBlock();
    Until("coinsRushWinBlock > coinsRushProgress");
    // An assertion that ends the test, because past this point the quit would no longer interrupt
    // the replay.
    ASSERT_FALSE(Sees("coinsRushWellDone")) << "the game closes while the final win is replayed";
    Quit();
    SharedOnceInTheNextLobby();
}

TEST_F(CoinsRushJourney, TappingWildlyThroughTheRunAndItsFinalWinStartsOneRunAndPaysOnce)
{
    StartInLobby(*this, 18);
    UntilStartPanel();
    Tap("coinsRushStartSearch");
    Until("20/20");
    // The search button is among the targets, so a further press on it could start a second run;
    // the count of 1 below rules that out.
    WildTaps(*this).Through({"CoinsRushMainLobby"},
        {"coinsRushTapToContinue", "coinsRushTapToContinue", "coinsRushStartSearch", "coinsRushPlay", "coinsRushInfo"});
    EXPECT_EQ(Analytics("coins_rush_started").size(), 1U);
    UntilBoardReady(*this);

    WinTheRunsLevels();
    UntilCoinsRushBlock();
    // The place is kept as a point, so the twelve presses go on at the same spot even after the
    // close button has gone.
    const QPointF place = Until("coinsRushWellDone > close").WorldRect().center();
    for (int tap = 0; tap < 12; ++tap) {
        Press(place);
        Release(place);
        Wait(0.05);
    }
    SkipWinSequence(*this);
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(Analytics("coins_rush_completed").size(), 1U);
}

TEST_F(CoinsRushJourney, BeforeARetryThePopupReplaysTheLostStepAndTheRetryLosesTheRun)
{
    StartInLobby(*this, 18);
    StartRun();
    LoseLevel(*this);
    GiveUp(*this);
    Until("CoinsRushBeforeTryAgain");
    Snap("coins-rush-before-retry.png");
    EXPECT_TRUE(Sees("CoinsRushBeforeTryAgain > coinsRushSteps > 1/3"));
    EXPECT_TRUE(Analytics("coins_rush_completed").empty()) << "the run is at stake until the retry";
    // The replay of the lost step holds the buttons until it has played.
    Until([&] {
        if (CanTap("CoinsRushBeforeTryAgain > close"))
            Tap("CoinsRushBeforeTryAgain > close");
        Wait(0.3);
        return !Sees("CoinsRushBeforeTryAgain");
    });
    // The retry is what ends the run: no completion was recorded before it, and now there is one
    // with win 0 at stage 1, the first of the three levels.
    TryAgain(*this);
    EXPECT_EQ(Stat("coins_rush_completed")["win"].AsInt(), 0);
    EXPECT_EQ(Stat("coins_rush_completed")["stage"].AsInt(), 1);
}

TEST_F(CoinsRushJourney, GivingUpALevelOfARunLosesItAndAKillInALevelDoesTheSame)
{
    StartInLobby(*this, 18);
    Until("CoinsRushIcon");
    StartRun();
    Tap("exitLevel");
    // The hint pages: what giving up costs of the player's progress, then of the events.
    Until([&] {
        // Checked before the tap, so that the loop stops on the page with the rush's stake and
        // leaves the final give-up to GiveUp.
        if (Sees("coinsRushAtStake"))
            return true;
        if (CanTap("ExitPopup > giveUp"))
            Tap("ExitPopup > giveUp");
        Wait(0.3);
        return false;
    });
    Until("coinsRushAtStake > 1/3");
    Snap("coins-rush-at-stake.png");
    GiveUp(*this);
    EXPECT_EQ(Stat("coins_rush_completed")["win"].AsInt(), 0);
    EXPECT_EQ(Stat("coins_rush_completed")["stage"].AsInt(), 1);

    // After its cooldown, a new run; the game ends in its level, and the next start loses the run.
    Skip(901);
    GoToLobby(*this);
    StartRun();
    Kill();
    StartInLobby(*this);
    // One completion from the give-up and one from the kill; the icon's cooldown then shows that
    // the second loss closed the rush as well.
    EXPECT_EQ(Analytics("coins_rush_completed").size(), 2U);
    CloseDuePopups(*this);
    Until("coinsRushIconCooldown");
}

} // namespace
} // namespace Testing
