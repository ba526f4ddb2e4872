/*
 * Plays the weekly leagues feature as a player would, tapping, dragging and waiting on named scene
 * objects, and checks the result against the resolved services, the analytics events and the
 * stored state. The fixture's helpers read the standings, bring the win popup to a wanted block,
 * claim a finished league and count payments, and the tests build on them. A test usually starts
 * at a chosen level, enters the lobby, closes the popups that are due and shapes the league
 * through options before it checks anything. That order counts, since a popup still due could take
 * the taps meant for the league. Payments are counted as balance changes with a given reason, so a
 * reward paid twice shows as a higher count.
 */
#include "engine/device/Preferences.h"
#include "engine/scene/Button.h"
#include "engine/scene/Screen.h"
#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "game/features/events/leagues/views/LeaguesMembersViews.h"
#include "game/features/events/leagues/views/LeaguesScreenViews.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "journeys/WildTaps.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TutorialPlay.h"
#include "support/WinPlay.h"

#include <QQuickItem>
#include <cctype>
#include <sstream>

namespace Testing {
namespace {

using namespace Features::Leagues;

// The helpers shared by these journeys. Those that read the standings ask the service anew on each
// call, so two readings around an action can be compared.
class LeaguesJourney : public Journey {
protected:
    ILeaguesService& Leagues() { return Resolve<ILeaguesService>(); }
    // Adds up the points of everyone but the player. The player's entry adds 0, so the sum moves
    // only when the bots' scores do.
    std::int64_t BotsTotal()
    {
        std::int64_t total = 0;
        for (const auto& participant : Leagues().GetParticipants())
            total += participant.IsPlayer() ? 0 : participant.Points();
        return total;
    }
    // Gives 0 both for a player without points and for a league without a player, so the test that
    // compares two readings first asserts that the league has started.
    std::int64_t PlayerPoints()
    {
        for (const auto& participant : Leagues().GetParticipants())
            if (participant.IsPlayer())
                return participant.Points();
        return 0;
    }
    /// The place that the win popup's table shows for the player.
    int ShownPlace()
    {
        // The place shown counts from 1 while the service's position counts from 0, so position 14
        // is shown as 15. The row must exist by now: call this after UntilWinTable.
        return Find("leaguesWinBlock > leaguesPlayerRow").Require<LeaguesMembersItem>()->CurrentPlace();
    }
    /// Taps through the blocks of the win popup that come before this, as a player who waits for it does.
    void UntilInWinPopup(std::string_view name)
    {
        // The blind taps below begin only once the popup is there, so that none lands on the
        // board.
        Until("winPopup");
        Until([&] {
            if (Sees(name))
                return true;
            // The look comes before the tap, so nothing more is tapped once the wanted block
            // shows. Returning false makes Until look again after each tap.
            TapAt({30, 300});
            return false;
        });
    }
    // Waits for the player's row and not just the block, because the callers go on to read that
    // row or expect it to be there.
    void UntilWinTable() { UntilInWinPopup("leaguesWinBlock > leaguesPlayerRow"); }
    /// Takes the first place's result and its rewards, which pay as their popup opens.
    void ClaimFirstPlace()
    {
        // Expects a league that finished with the player first. Callers arrange that through
        // options, and the place's text is checked before anything is claimed.
        Until("leaguesFinishPopup");
        Snap("leagues-finish.png");
        EXPECT_EQ(TextOf("leaguesFinishPlace"), "Place 1");
        Tap("leaguesFinishContinue");
        Until([&] { return CanTap("leaguesRewardsClaim"); });
        // Counted before the claim is tapped: the three payments, one for each reward, are already
        // made by then, and the tap only closes the popup.
        EXPECT_EQ(Paid("LeaguesFinishing_reward"), 3u) << "coins, a magnet and infinite lives, once";
        Tap("leaguesRewardsClaim");
        // Waits the popup out, so that the caller's next tap does not meet it while it closes.
        UntilGone("leaguesRewards");
    }
    /// In the lobby at level 11, where the first league's tutorial lifts the league's button.
    Kestrel::Template::Features::Tutorial::ITutorialService& UntilTheTutorialPointsAtTheButton()
    {
        // Both switches are set before the start, which acts on them.
        ShowsTutorials = true;
        AsksForName = true; // the start closes the name entry, which makes the profile that the tutorial waits for
        StartAtLevel(*this, 11);
        auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>();
        // Passed in advance, so that the profile's own tutorials do not come before the league's.
        tutorials.RecordTutorialPassed("ProfileCreation");
        tutorials.RecordTutorialPassed("ProfileEdit");
        GoToLobby(*this);
        UntilTutorialStage(*this, "Tutorial6Leagues", "Button");
        // Handed back so that the caller can later ask whether the tutorial was passed or merely
        // ended.
        return tutorials;
    }
    // Counts events, not amounts: a reward of coins and two other things gives 3, however many
    // coins it holds.
    std::size_t Paid(std::string_view reason)
    {
        std::size_t count = 0;
        for (const auto& event : Analytics("balance_changed"))
            count += event.at("reason") == reason ? 1 : 0;
        return count;
    }
    /// Gives up the lost level, through its pages of what is lost, to the restart popup; answers whether the
    /// league's bonus was among them.
    bool GiveUpSeeingTheLeagueBonus()
    {
        // Remembers the bonus over all looks, since the pages follow one another and the bonus may
        // be gone by the time the restart popup shows.
        bool seen = false;
        Until([&] {
            // Looked for before the check that ends the loop, so a page seen in the last look
            // still counts.
            seen = seen || Sees("leagueBonusAtStake");
            if (Sees("RestartPopup"))
                return true;
            // Each tap gives up one page. While a page is still moving in and cannot be tapped,
            // the loop just looks again.
            if (CanTap("giveUp"))
                Tap("giveUp");
            return false;
        });
        return seen;
    }
};

// Level 10 is the last one before leagues, so the league must be absent before the win and present
// after it. The two closed spells then test first the bots' catching up and then the change of
// league.
TEST_F(LeaguesJourney, WinningLevelTenOpensALeagueWhoseBotsPlayOnWhileTheGameIsClosedUntilTheWeekEnds)
{
    StartAtLevel(*this, 10);
    EXPECT_FALSE(Leagues().Started());
    WinLevel(*this);
    Until([&] { return Leagues().Started(); });
    EXPECT_EQ(Leagues().GetLeagueType(), "Bronze");
    EXPECT_EQ(Leagues().GetLeagueNumber(), 1);
    // The player and 14 bots. Asserted rather than expected, since the sums below mean nothing for
    // a league of another size.
    ASSERT_EQ(Leagues().GetParticipants().size(), 15u);
    const std::int64_t before = BotsTotal();
    EXPECT_GT(before, 0) << "the first league's starting scores";

    // The clock moves on while the game is closed, so the bots' new points can only come from what
    // the start works out for the missed day.
    Quit();
    Skip(24 * 3600);
    Start();
    const std::int64_t after = BotsTotal();
    EXPECT_GT(after, before);
    // Scores come in tens, and the points worked out for the time away must keep to that as well.
    for (const auto& participant : Leagues().GetParticipants())
        EXPECT_EQ(participant.Points() % 10, 0) << participant.Name();

    Quit();
    // With the day before, nine days have now passed since the league began, more than its week,
    // so the start has to end league 1 and open league 2.
    Skip(8 * 24 * 3600);
    Start();
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
    // The finished league is kept under its number while its result waits to be shown. Exactly one
    // entry means that it was stored once.
    EXPECT_EQ(Resolve<ILeaguesHistoryService>().GetHistoryIds(), std::vector<std::int64_t>{1});
    EXPECT_EQ(Leagues().GetParticipants().size(), 15u);
}

// Follows the screen through opening, expanding, collapsing, closing and opening again, and ends
// with a resize while it is open.
TEST_F(LeaguesJourney, TheButtonOpensTheScreenWhoseTableASwipeExpandsAndATapCollapsesAndClosingBringsTheLobbyBack)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Until("leaguesButton");
    EXPECT_FALSE(Sees("leaguesScreen"));
    Tap("leaguesButton");
    Until("leaguesScreen");
    // Seeing the screen is not enough: it counts as open once its close button takes taps.
    Until([&] { return CanTap("leaguesClose"); });
    Snap("leagues-screen.png");
    EXPECT_EQ(TextOf("leaguesName"), "Bronze League");
    // The 14 bots. The player's row has a name of its own, so 14 and 1 make up the 15
    // participants.
    EXPECT_EQ(FindAll("leaguesRow").size(), 14u);
    ASSERT_TRUE(Sees("leaguesPlayerRow"));
    EXPECT_FALSE(CanTap("openShop")) << "the lobby's controls are hidden under it";
    const auto table = Find("leaguesTable");
    // The resting top of the table, kept to measure the expansion against and to compare with
    // after the collapse.
    const double collapsed = table.WorldRect().top();

    // An upward swipe of 400. The table's top has to rise by more than 300, which tells a real
    // expansion from a small shift.
    Drag({540, 1500}, {540, 1100});
    Until([&] { return table.WorldRect().top() < collapsed - 300; }, Patience, "the table to expand");
    // The wait above ends as soon as the top passes its mark, perhaps still in motion. The pause
    // lets the table come to rest before the next tap.
    Wait(0.5);
    Tap("leaguesCollapse");
    // Compared exactly: the table must return to the very place it started from, not just near it.
    Until([&] { return table.WorldRect().top() == collapsed; }, Patience, "the table to collapse");

    Tap("leaguesClose");
    UntilGone("leaguesScreen");
    // The shop button could not be tapped under the screen, so tapping it being possible again
    // shows that the lobby's controls are back.
    Until([&] { return CanTap("openShop"); });
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_EQ(FindAll("leaguesRow").size(), 14u) << "rows are kept, none are added";

    // A wider window widens the table, and its rows with it, inside the table's margins.
    const double narrow = Find("leaguesTable").Size().width();
    Resize(720, 960);
    // Gives the layout time to follow the new window size before the sizes are read.
    Frames(2);
    Snap("leagues-wide.png");
    const double wide = Find("leaguesTable").Size().width();
    EXPECT_GT(wide, narrow);
    // Every row is measured against the new table width, so a row that kept its old width fails
    // here.
    for (const auto& row : FindAll("leaguesRow"))
        EXPECT_EQ(row.Size().width(), wide - 60);
}

// Covers both ways in which the screen comes to be: made on demand by the tutorial's tap while the
// lobby is kept busy, and made hidden in advance once the lobby has come to rest.
TEST_F(LeaguesJourney, TheLobbyMakesItsScreenOnceSettledAndTheTutorialsTapBeforeThenOpensItAsItIsMade)
{
    ShowsTutorials = true;
    AsksForName = true; // the start closes the name entry, which makes the profile that the tutorial waits for
    StartAtLevel(*this, 11);
    // The lobby does not settle while something hurries the frames.
    std::optional<Screen::Hurry> busy(std::in_place);
    auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>();
    tutorials.RecordTutorialPassed("ProfileCreation");
    tutorials.RecordTutorialPassed("ProfileEdit");
    GoToLobby(*this);
    UntilTutorialStage(*this, "Tutorial6Leagues", "Button");
    EXPECT_FALSE(Sees("leaguesScreenRoot")) << "not made in the lobby's opening";
    // The screen does not exist yet, so this one tap has to make it, open it and carry the
    // tutorial on to its next stage.
    Tap("leaguesButton");
    UntilTutorialStage(*this, "Tutorial6Leagues", "League");
    Until("tutorialHint");
    EXPECT_LT(Find("tutorialHint").WorldRect().top(), 700) << "its hint points into the screen made since";
    // The stage League is already showing, so each round taps first and then waits for the stage
    // that the tap leads to. The list therefore starts with the stage after it.
    for (const char* stage : {"Bar", "Points", "Garden", "Boxes", "Table", "Play"}) {
        Wait(0.5);
        TapAt({540, 1000});
        UntilTutorialStage(*this, "Tutorial6Leagues", stage);
    }
    Tap("leaguesPlay");
    UntilBoardReady(*this);

    // Ends the hurry before the lobby is entered again, which leaves the lobby free to settle and
    // make the screen.
    busy.reset();
    GoToLobby(*this);
    CloseDuePopups(*this);
    // The root is looked for, not the screen: it is there as soon as the screen is made, even
    // while that stays hidden.
    Until([&] { return Sees("leaguesScreenRoot"); }, 5, "the screen, made once the lobby has settled");
    EXPECT_FALSE(Sees("leaguesScreen")) << "made hidden";
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_EQ(TextOf("leaguesName"), "Bronze League");
}

// The longest way in: no level is set and no league option is used, so the league, its garden and
// its tutorial must come from play alone.
TEST_F(LeaguesJourney, ANewPlayerWhoWinsTenLevelsFindsTheBronzeLeagueItsGardenAndItsTutorialOnce)
{
    ShowsTutorials = true;
    AsksForName = true;
    Start();
    // Their own journeys follow the profile's tutorials.
    auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>();
    tutorials.RecordTutorialPassed("ProfileCreation");
    tutorials.RecordTutorialPassed("ProfileEdit");
    // Nine levels here and the tenth on its own below, because its win opens the league and what
    // follows is stepped through by hand.
    PlayThroughLevels(*this, 9);
    WinLevel(*this);
    SkipWinSequence(*this);
    UntilLobbyReady(*this);
    // The league's tutorial waits for the player's name.
    Until("EnterNamePopup");
    Tap("nameField");
    Type("Anna");
    // Lets the typed name arrive in the field before the button that takes it is tapped.
    Frames(2);
    Tap("continue");
    Until("saveProfile");
    Tap("close");
    UntilGone("saveProfile");
    Until("profileCard");
    Tap("close");
    UntilGone("profileCard");
    UntilTutorialStage(*this, "Tutorial6Leagues", "Button");
    Wait(1);
    Snap("leagues-tutorial-hand.png");
    EXPECT_EQ(Find("leaguesIcon").Item()->property("source").toString().toStdString(), "Leagues/Icons/Bronze");
    EXPECT_TRUE(Sees("leaguesGarden")) << "its first stage";
    const auto gardenTotal = Resolve<Features::Leagues::LeaguesGardensService>().GetGardenAppliedStage(1);
    // Stages count from 0, so -1 stands for none applied yet.
    EXPECT_EQ(gardenTotal, -1);

    Tap("leaguesButton");
    // Here each round waits for its stage and then taps it away, so the list holds the stages to
    // be tapped and Play is awaited after the loop.
    for (const char* stage : {"League", "Bar", "Points", "Garden", "Boxes", "Table"}) {
        UntilTutorialStage(*this, "Tutorial6Leagues", stage);
        Wait(0.5);
        TapAt({540, 1000});
    }
    UntilTutorialStage(*this, "Tutorial6Leagues", "Play");
    EXPECT_EQ(Resolve<Features::Leagues::LeaguesGardensService>().GetObservedScore(1), 0) << "the bar waits for it";
    Tap("leaguesPlay");
    // Waited for, since the tutorial is recorded as passed at some moment after its last tap.
    Until([&] {
        return Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().IsTutorialPassed("Tutorial6Leagues");
    });
    UntilBoardReady(*this);
    EXPECT_EQ(TextOf("levelTitle"), "Level 11") << "the tutorial's last tap plays on";

    GoToLobby(*this);
    CloseDuePopups(*this);
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    // The screen is opened by hand this time, and no tutorial may start on it again.
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().HasTutorial()) << "once";
}

// The week ends while the tutorial stands on the league's screen. The result has to take over, and
// the tutorial must let go of the lobby without being counted as passed.
TEST_F(LeaguesJourney, AWeekThatEndsDuringTheTutorialShowsItsResultAndThenLeavesTheLobbyToThePlayer)
{
    auto& tutorials = UntilTheTutorialPointsAtTheButton();
    Tap("leaguesButton");
    UntilTutorialStage(*this, "Tutorial6Leagues", "League");

    // The result closes the screen that the tutorial explains, and its last step's button goes with it.
    Background();
    // Eight days, more than the league's week. The game is only in the background, so the tutorial
    // is still running when it comes back.
    Skip(8 * 86400);
    Foreground();
    // Its result comes first: the garden's steps of the week wait for the screen.
    bool sawResult = false;
    // Set when a garden reward shows without the screen under it, in any look of the loop, and
    // checked once the loop is over.
    bool gardenOffItsScreen = false;
    Until(
        [&] {
            sawResult = sawResult || Sees("leaguesFinishPopup");
            gardenOffItsScreen = gardenOffItsScreen || (Sees("Garden reward") && !Sees("leaguesScreen"));
            // At most one tap a look: the break makes the next tap wait for what this one changes.
            for (const char* button : {"leaguesRewardsClaim", "leaguesFinishContinue", "close"}) {
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
            }
            // The result must have been seen as well. Without that, the loop could end in the
            // moment before the result appears, when nothing is waiting and no popup is open.
            return sawResult && !Resolve<ILeaguesHistoryService>().HasIds()
                && !Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
        },
        60, "the week's result");
    EXPECT_FALSE(gardenOffItsScreen) << "a garden's steps play on its screen, which closed for the result";
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().HasTutorial());
    EXPECT_FALSE(Sees("tutorialDim"));
    EXPECT_FALSE(tutorials.IsTutorialPassed("Tutorial6Leagues")) << "ended, not passed";
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
    // The real proof that the lobby is free: a dim layer or a popup left behind would keep the
    // level from opening.
    Tap("play");
    UntilBoardReady(*this);
}

// The tutorial waits for a tap on a button that going offline takes away, so it has to end by
// itself or the player would be stuck.
TEST_F(LeaguesJourney, GoingOfflineDuringTheTutorialGreysTheButtonAndEndsTheTutorialThatPointsAtIt)
{
    auto& tutorials = UntilTheTutorialPointsAtTheButton();

    SetOnline(false);
    Until("leaguesButtonOffline");
    Until([&] { return !Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().HasTutorial(); });
    // Losing the connection ends the tutorial but must not use it up.
    EXPECT_FALSE(tutorials.IsTutorialPassed("Tutorial6Leagues"));
    Tap("play");
    UntilBoardReady(*this);
}

TEST_F(LeaguesJourney, TheTutorialWaitsForTheScreenThatTheLobbyOpensAfterAPopupAndThenPointsAtTheButton)
{
    // Only the league's tutorial may show, so any dimming seen below belongs to it.
    TutorialsShown = {"Tutorial6Leagues"};
    AsksForName = true; // the start closes the name entry, which makes the profile that the tutorial waits for
    StartAtLevel(*this, 24);
    // Enough for the garden's first two steps, at 4,900 and 16,800 points, so the screen has a
    // reason to open by itself later.
    Option("User Points", "17000");

    // Offline the tutorial waits, and the lobby shows the sharing popup before the garden's new steps.
    SetOnline(false);
    // Waits until the leagues have noticed the change, since the lobby is to be entered with them
    // offline.
    Until([&] { return !Leagues().IsOnline(); });
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    // Closes whatever comes earlier, but looks for the sharing popup first, so that its own close
    // button is not tapped here.
    Until([&] {
        if (Sees("ShareLinkPopup"))
            return true;
        if (CanTap("close"))
            Tap("close");
        return false;
    });
    SetOnline(true);
    Until([&] { return Leagues().IsOnline(); });
    // Online again, yet nothing starts: the open popup still holds the tutorial back.
    EXPECT_FALSE(Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().HasTutorial());

    // Its close lets the tutorial start, in the moment that the screen opens and moves the lobby's button away.
    Tap("ShareLinkPopup > close");
    Until("leaguesScreen");
    // Watched in every look while the screen opens, because a dim that comes and goes would be
    // missed by a single check at the end.
    bool dimmed = false;
    Until([&] {
        dimmed = dimmed || Sees("tutorialDim");
        if (CanTap("leaguesRewardsClaim"))
            Tap("leaguesRewardsClaim");
        return CanTap("leaguesClose");
    });
    EXPECT_FALSE(dimmed) << "the tutorial waits for the screen";
    Tap("leaguesClose");
    UntilGone("leaguesScreen");

    // The rest of the display, and then the tutorial.
    CloseDuePopups(*this);
    // Holding back only delayed the tutorial. It still begins at its first stage once the lobby is
    // free.
    UntilTutorialStage(*this, "Tutorial6Leagues", "Button");
    Tap("leaguesButton");
    UntilTutorialStage(*this, "Tutorial6Leagues", "League");
}

// Checks the condition under which tutorials start rather than a tutorial itself: the keyword for
// the lobby must go while the screen is open and come back after it closes.
TEST_F(LeaguesJourney, WhileTheLeaguesScreenCoversTheLobbyNoLobbyTutorialStartsUnderIt)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    // Reads the keywords afresh on each call, so the same lambda serves before, during and after
    // the screen.
    const auto keywords = [this] {
        return Resolve<Features::GameTutorial::IGameTutorialActiveTutorialProvider>().GetActiveLevelId();
    };
    EXPECT_THAT(keywords(), ::testing::HasSubstr("[lobby]"));

    // A lobby tutorial that started now would lift buttons that the screen hides, and wait for a tap on them for good.
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_THAT(keywords(), ::testing::Not(::testing::HasSubstr("[lobby]")));

    Tap("leaguesClose");
    UntilGone("leaguesScreen");
    // Waited for, not expected at once, as the keyword may return a little after the screen has
    // gone.
    Until([&] { return keywords().find("[lobby]") != std::string::npos; });
}

// Before its tutorial the button turns grey offline. After the tutorial it stays usable, and the
// screen opens in a form of its own.
TEST_F(LeaguesJourney, OfflineTheButtonIsGreyBeforeTheTutorialAndTheScreenShowsItsOfflineForm)
{
    ShowsTutorials = true;
    StartAtLevel(*this, 12);
    SetOnline(false);
    // Starts the game again without a connection, so the button is grey from the lobby's first
    // showing and not through a change.
    Restart();
    GoToLobby(*this);
    CloseDuePopups(*this);
    Until("leaguesButtonOffline");
    EXPECT_FALSE(Sees("leaguesButton"));

    SetOnline(true);
    Until("leaguesButton");
    // Recorded as passed before the running tutorial is ended, because ending alone does not count
    // as passing and the button would go grey again.
    Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().RecordTutorialPassed("Tutorial6Leagues");
    Resolve<Kestrel::Template::Features::Tutorial::ITutorialSystem>().TerminateTutorial();
    SetOnline(false);
    // Time for the button to turn grey if it were going to. That it does not can only be seen by
    // waiting.
    Wait(1);
    EXPECT_TRUE(Sees("leaguesButton")) << "after the tutorial, offline too";
    Tap("leaguesButton");
    Until([&] { return CanTap("leaguesClose"); });
    EXPECT_TRUE(Sees("leaguesOfflineHint"));
    EXPECT_TRUE(Sees("No connection"));
    EXPECT_EQ(FindAll("leaguesFigure").size(), 1u) << "offline, the player alone";
    Tap("leaguesClose");
    UntilGone("leaguesScreen");
}

// One complete week's end in the lobby: first place, its rewards, the next league, and a restart
// after which nothing of it may return.
TEST_F(LeaguesJourney, TheWeeksEndShowsTheResultWithItsTableThenPaysTheFirstPlacesRewardsOnceAndStartsSilver)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    // Puts the player first, which the place checked in ClaimFirstPlace relies on.
    Option("Apply User Move");
    // Read before the league ends, as the rewards are paid when their popup opens and a later
    // reading would include them.
    const auto coins = Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount();
    Option("Finish League");
    ClaimFirstPlace();
    // Once means 300 more. A second payment would make it 600.
    EXPECT_EQ(Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(), coins + 300);
    EXPECT_EQ(Leagues().GetLeagueType(), "Silver");
    EXPECT_EQ(Find("leaguesIcon").Item()->property("source").toString().toStdString(), "Leagues/Icons/Silver");

    // Killed rather than quit, so the next start has only what the claim had stored by then.
    Kill();
    Start();
    GoToLobby(*this);
    CloseDuePopups(*this);
    EXPECT_FALSE(Resolve<ILeaguesHistoryService>().HasIds());
    EXPECT_FALSE(Sees("leaguesFinishPopup")) << "shown once";
}

// Two versions of the same league meet at the start: the finished first place that waits in the
// history, and an older, unfinished one written back over the stored league. Only the second may
// give a result.
TEST_F(LeaguesJourney, ALeagueThatALoadBroughtBackUnfinishedShowsOnlyTheResultItNowEndsWith)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    const std::string key = "UserModel-LeaguesServiceStorage";
    // Copied before the options change anything, so this is the league still running.
    Json league = Json::Parse(Preferences::GetString(key));
    Option("Apply User Move");
    Option("Finish League");
    Until("leaguesFinishPopup");
    EXPECT_EQ(TextOf("leaguesFinishPlace"), "Place 1");
    Kill();

    // A load of a state where that league still runs, a week late, with every bot ahead of the player and no history
    // of its own, wrote it back beside the first place that waits; the game was killed before it went on.
    league["m_LeagueStartTimestamp"] = Json(league["m_LeagueStartTimestamp"].AsLong() - 7 * 86400);
    // Type 0 marks the bots. With 1000 points each, all 14 are ahead of the player, who therefore
    // ends in place 15.
    for (Json& participant : league["m_ParticipantData"].Elements())
        if (participant["ParticipantType"].AsLong() == 0)
            participant["Points"] = participant["OfflinePoints"] = Json(1000);
    // Puts the changed league back as the next start is prepared. The lambda refers to this test's
    // own variables, so it must not be run after the test has ended.
    Options.Prepare = [&](Container&) { Preferences::SetString(key, league.Dump()); };
    Start();
    GoToLobby(*this);
    // Collects every place that is shown. Comparing the whole set at the end proves that Place 15
    // came and also that Place 1 never did.
    std::set<std::string> places;
    Until(
        [&] {
            if (Sees("leaguesFinishPlace"))
                places.insert(TextOf("leaguesFinishPlace"));
            for (const char* button : {"leaguesRewardsClaim", "leaguesFinishContinue", "phoneDeny", "close"}) {
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
            }
            // A place must have been seen first, or the loop could end before the result has had
            // its turn.
            return !places.empty() && !Resolve<ILeaguesHistoryService>().HasIds()
                && !Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
        },
        60, "the league's result");
    EXPECT_EQ(places, std::set<std::string>{"Place 15"}) << "the league as the loaded state ends it";
    EXPECT_EQ(Paid("LeaguesFinishing_reward"), 0u) << "nothing of the replaced progress's first place";
    EXPECT_EQ(Leagues().GetLeagueNumber(), 2);
}

// First place is given to the player, and eight hours away let the bots overtake. The warning has
// to open the screen on the first lobby entry and stay away on a later one.
TEST_F(LeaguesJourney, BotsThatOvertookThePlayerWhileTheGameWasClosedOpenTheScreenWithTheWarningOnceARun)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("Apply User Move");
    // Position 0 is first place. Without it there would be no rank to lose.
    ASSERT_EQ(Leagues().GetSortedAndZonedParticipants().PlayerPosition(), 0);
    Quit();
    Skip(8 * 3600);
    Start();
    // Entered as after loading, the entry on which a loss from the time away is shown.
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::Preloader);
    // The garden's new steps play first, with their boxes.
    Until([&] {
        if (CanTap("leaguesRewardsClaim"))
            Tap("leaguesRewardsClaim");
        return Sees("leaguesRankLoss");
    });
    // Counted from 0, so 3 is fourth place: at least three bots have passed the player.
    EXPECT_GE(Leagues().GetSortedAndZonedParticipants().PlayerPosition(), 3);
    EXPECT_TRUE(Sees("leaguesRankLossClose"));
    Until([&] { return CanTap("leaguesRankLossClose"); });
    Tap("leaguesRankLossClose");
    UntilGone("leaguesRankLoss");
    Tap("leaguesClose");
    UntilGone("leaguesScreen");

    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    // Something that must not happen cannot be waited for, so the test leaves it time to happen
    // and then looks.
    Wait(2);
    EXPECT_FALSE(Sees("leaguesScreen")) << "once a run";
}

// The kill falls between the first box's payment and its claim, the moment at which a box could be
// paid twice or be lost.
TEST_F(LeaguesJourney, TheGardensNewStepsOpenTheScreenByThemselvesAndPayEachBoxOnceAcrossAKill)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    // 17,000 points pass the garden's steps at 4,900 and 16,800 but no later one, which gives
    // exactly two boxes.
    Option("User Points", "17000");
    const auto paid = [&] {
        std::size_t count = 0;
        for (const auto& event : Analytics("balance_changed"))
            count += event.at("reason") == "LeaguesUpgradeSteps_reward" ? 1 : 0;
        return count;
    };

    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    // The lobby's bars, the badge's among them, make way for the screen that opens by itself.
    EXPECT_EQ(Find("lobby").GetInChildren<LeaguesLobbyNotification>()->Count(), 2) << "two steps wait";
    Until([&] { return CanTap("leaguesRewardsClaim"); });
    EXPECT_EQ(paid(), 1u) << "the first box pays as its popup opens";
    // The first box is paid but its popup is still open, so the next start must know from the
    // stored state that it is done.
    Kill();
    Start();
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    // This is the second box already, as the count below shows.
    Until([&] { return CanTap("leaguesRewardsClaim"); });
    Tap("leaguesRewardsClaim");
    Until([&] { return CanTap("leaguesClose"); });
    // Events from before the kill are still counted: 1 for the first box and 2 for the second make
    // 3. Paying the first again would make 4.
    EXPECT_EQ(paid(), 3u) << "the second box's coins and undo, and the first not again";
    // Counted from 0, so 1 means that both steps have been applied.
    EXPECT_EQ(Resolve<Features::Leagues::LeaguesGardensService>().GetGardenAppliedStage(1), 1);
    Tap("leaguesClose");
    UntilGone("leaguesScreen");

    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    Wait(2);
    EXPECT_FALSE(Sees("leaguesScreen")) << "nothing new";
    EXPECT_EQ(paid(), 3u);
    EXPECT_FALSE(Sees("leaguesBadge"));
}

// Watches the counter on the garden's bar between the two boxes. It only runs upward, so the
// lowest value seen is where it started.
TEST_F(LeaguesJourney, TheSecondStepsBarCountsOnFromTheFirstStepNotFromWhereTheScreenOpened)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("User Points", "17000");
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    Until([&] { return CanTap("leaguesRewardsClaim"); });
    Tap("leaguesRewardsClaim");
    UntilGone("leaguesRewards");
    // "4,900 / 16,800": the points counted so far, then the next step's.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    Until([&] {
        // The hint is read only while it shows, so a look in between adds nothing.
        if (Sees("leaguesScoreHint")) {
            std::string digits;
            // Keeps the digits up to the slash and skips the comma: "4,900 / 16,800" gives 4900.
            // The cast is needed because isdigit is undefined for negative values, which a plain
            // char may hold.
            for (const char c : TextOf("leaguesScoreHint"))
                if (c == '/')
                    break;
                else if (std::isdigit(static_cast<unsigned char>(c)))
                    digits += c;
            // A text without digits is left out, since stoll throws on an empty string.
            if (!digits.empty())
                lowest = std::min(lowest, static_cast<std::int64_t>(std::stoll(digits)));
        }
        return CanTap("leaguesRewardsClaim");
    });
    // A bar that started from 0 again would have brought the lowest value under 4,900.
    EXPECT_EQ(lowest, 4900) << "Bronze's first step";
}

// The player is put last, so that any points gained can lift the row. Then the gain, its
// multiplier and the warning about losing it are checked in turn.
TEST_F(LeaguesJourney, ALevelWonAtTheFirstTryShowsTheTableAsItWasThenItsDoubledPointsLiftThePlayersRow)
{
    StartAtLevel(*this, 11);
    UntilBoardReady(*this);
    ASSERT_TRUE(Leagues().Started());
    Option("Move User To Place", "15");
    Option("Apply User Move");
    // Position 14 is place 15, the last one. The climb below needs places above it.
    ASSERT_EQ(Leagues().GetSortedAndZonedParticipants().PlayerPosition(), 14);
    const std::int64_t before = PlayerPoints();

    WinLevel(*this);
    UntilWinTable();
    EXPECT_EQ(ShownPlace(), 15) << "the table as it was before the level";
    Until("leaguesFirstTryIcon");
    // Waits for the first change of place only. The exact place is then compared with the
    // service's, which counts from 0, hence the 1 added.
    Until([&] { return ShownPlace() < 15; }, Patience, "the player's row to climb");
    EXPECT_EQ(ShownPlace(), Leagues().GetSortedAndZonedParticipants().PlayerPosition() + 1);
    // Gives the table time to finish scrolling after the row, whose whole rectangle must lie
    // inside it.
    Wait(1.5);
    EXPECT_TRUE(Find("leaguesWinTable").WorldRect().contains(Find("leaguesWinBlock > leaguesPlayerRow").WorldRect()))
        << "the table follows the row";

    // The level's points, twice: the first try's multiplier is in the points' balance change.
    const std::int64_t gained = PlayerPoints() - before;
    EXPECT_GE(gained, 40);
    // Points come in tens, so doubled ones are multiples of 20. An odd number of tens would mean
    // that some went undoubled.
    EXPECT_EQ(gained % 20, 0);
    // Shows that the loop found the event at all. Without it, a missing event would pass
    // unnoticed.
    bool told = false;
    for (const auto& event : Analytics("balance_changed"))
        if (event.at("reason") == "Level_reward" && event.at("model") == "LeaguesPointsUserModel") {
            told = true;
            EXPECT_EQ(Json::Parse(event.at("extraParams"))["first_try_mult"].AsDouble(), 2.0);
        }
    EXPECT_TRUE(told);

    // Losing a first try costs the bonus, and the exit popup says so; a retry has none to lose. Its pages show two
    // things lost at most, so neither the streak nor a life comes first here.
    GoToNextLevel(*this);
    Option("WinStreak", "0");
    Option("InfinityLivesSeconds", "3600");
    LoseLevel(*this);
    // A new level, hence a first try, whose bonus is at stake.
    EXPECT_TRUE(GiveUpSeeingTheLeagueBonus());
    // The same level again, which makes the next loss one of a retry.
    TryAgain(*this);
    LoseLevel(*this);
    EXPECT_FALSE(GiveUpSeeingTheLeagueBonus());
}

// Tests the layering from both sides: while a block is in front, taps and drags must not reach the
// table, and after the last block has gone the same box must answer.
TEST_F(LeaguesJourney, AnEventsBlockLaidOverTheWinTableTakesEveryTapUntilItClosesAndTheTableAnswersAgain)
{
    // The tug match and the coins rush, on offer at this level, lay their blocks over the table in the same win.
    const std::vector<std::pair<std::string, std::string>> blocks{
        {"tugMatchWinBlock", "winBlockClose"}, {"coinsRushWinBlock", "coinsRushStart > close"}};
    StartAtLevel(*this, 25);
    UntilBoardReady(*this);
    WinLevel(*this);
    Until("winPopup");
    Until([&] {
        // Either block will do, since the order in which they come is left open.
        if (std::ranges::any_of(blocks, [&](const auto& block) { return Sees(block.first); }))
            return true;
        TapAt({30, 300});
        return false;
    });
    Wait(1);
    ASSERT_TRUE(Sees("leaguesWinBlock")) << "the table stays beneath";
    // A rewarded place's box, which opens the rewards' hint when a tap reaches it.
    SceneObject box;
    // Keeps the first box that can be pressed. The others are skipped, as a tap on them would
    // prove nothing.
    for (const SceneObject& candidate : FindAll("leaguesRowRewards"))
        if (!box && candidate.Require<Engine::Button>()->IsInteractable())
            box = candidate;
    ASSERT_TRUE(box);
    // The scrolling item behind the table, whose contentY tells whether a drag moved it. It is
    // asserted because it is read directly below.
    auto* flick = Find("leaguesWinTable")->property("flickable").value<QQuickItem*>();
    ASSERT_TRUE(flick);

    int closed = 0;
    Until([&] {
        if (CanTap("nextLevel"))
            return true;
        for (const auto& [block, close] : blocks) {
            // A block counts as in front only when its close button can be tapped, so one that is
            // absent or still arriving is passed over.
            if (!CanTap(close))
                continue;
            EXPECT_FALSE(CanTap("leaguesRowRewards")) << "under " << block;
            // Several taps with pauses between them, so that a hint opened by a tap would have
            // time to show.
            for (int tap = 0; tap < 3; ++tap) {
                TapAt(box.WorldPosition());
                Wait(0.3);
            }
            EXPECT_FALSE(Sees("leaguesRewardsHint")) << "a tap passed " << block << " on to the table";
            // Beside the block's own controls, on its margin over the table's.
            const double scrolled = flick->property("contentY").toDouble();
            // A long drag starting beside the block's controls. The table's scroll position has to
            // stay exactly the same.
            Drag({100, 950}, {100, 1400});
            Wait(0.5);
            EXPECT_EQ(flick->property("contentY").toDouble(), scrolled) << "a drag passed " << block << " on";
            EXPECT_TRUE(Sees(block));
            Tap(close);
            UntilGone(block);
            ++closed;
        }
        // The next block follows a tap.
        TapAt({30, 300});
        return false;
    });
    // Without this the loop could reach the next level's button with no block tested.
    EXPECT_GE(closed, 1);
    EXPECT_FALSE(Sees("winAdditionalCover"));
    // The box found before the blocks came, which shows that the table beneath was kept and not
    // made anew.
    Tap(box);
    EXPECT_NO_THROW(Until("leaguesRewardsHint")) << "in front again, the table answers";
    GoToNextLevel(*this);
}

// The league is ended from the board, so its result has no lobby to show in and has to find its
// place in the win sequence.
TEST_F(LeaguesJourney, AWeekThatEndsDuringALevelShowsItsResultAndItsRewardsOverTheWinPopup)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    Option("Apply User Move");
    Option("Finish League");
    // The finished league waits in the history until its result has been claimed, while the new
    // one already runs.
    Until([&] { return Resolve<ILeaguesHistoryService>().HasIds(); });
    EXPECT_EQ(Leagues().GetLeagueType(), "Silver");

    WinLevel(*this);
    // The result comes among the win popup's blocks, so it is reached by tapping through them.
    UntilInWinPopup("leaguesFinishPopup");
    EXPECT_TRUE(Sees("winPopup")) << "the result shows over it";
    ClaimFirstPlace();
    EXPECT_FALSE(Resolve<ILeaguesHistoryService>().HasIds());

    LeaveWinPopupForLobby(*this);
    CloseDuePopups(*this);
    Until("leaguesButton");
    EXPECT_EQ(Find("leaguesIcon").Item()->property("source").toString().toStdString(), "Leagues/Icons/Silver");
    EXPECT_FALSE(Sees("leaguesFinishPopup")) << "shown once";
    // Still 3 after the lobby has been entered, so the lobby did not pay the result again.
    EXPECT_EQ(Paid("LeaguesFinishing_reward"), 3u);
}

// Offline, a result may only be announced. The entry in the history must last through the win
// popup and the lobby, until a lobby entered online shows the real result.
TEST_F(LeaguesJourney, OfflineAWeeksEndTellsThatItsResultWaitsWhichFollowsWithItsRewardsOnline)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    Option("Apply User Move");
    // The connection goes before the league ends, so the result is never shown online in between.
    SetOnline(false);
    Option("Finish League");
    Until([&] { return Resolve<ILeaguesHistoryService>().HasIds(); });

    WinLevel(*this);
    UntilInWinPopup("leaguesOfflinePopup");
    EXPECT_FALSE(Sees("leaguesFinishPopup")) << "offline, only that it waits";
    Tap("leaguesOfflineOkay");
    UntilGone("leaguesOfflinePopup");
    // The table stands without the player, whose row waits aside with the hint that results wait too.
    UntilWinTable();
    Until("leaguesWinOffline");
    Until("You're offline: your league's results wait for the connection.");
    // The row is awaited by itself, as it may move aside later than the hint appears.
    Until([&] { return Find("leaguesWinOffline > leaguesPlayerRow") != nullptr; }, Patience, "the row aside");
    EXPECT_TRUE(Resolve<ILeaguesHistoryService>().HasIds());
    // Dismissing the notice must neither use up the result nor pay it.
    EXPECT_EQ(Paid("LeaguesFinishing_reward"), 0u);

    LeaveWinPopupForLobby(*this);
    UntilLobbyReady(*this);
    // The notice comes once more in the lobby, because the result is still waiting.
    Until("leaguesOfflinePopup");
    Tap("leaguesOfflineOkay");
    UntilGone("leaguesOfflinePopup");
    SetOnline(true);
    // The game looks at the network once a second: the lobby that comes before it has would still be offline.
    Until([&] { return Leagues().IsOnline(); });
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    ClaimFirstPlace();
    EXPECT_FALSE(Resolve<ILeaguesHistoryService>().HasIds());
}

// The result belongs to the state in which it was earned. Its popup is open when another state
// replaces that one, so it has to close unclaimed.
TEST_F(LeaguesJourney, AResultShownAsASignInLoadsAnotherStateClosesWithItsStateAndPaysNothingIntoTheLoadedOne)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("Apply User Move");
    std::ostringstream printed;
    // Makes the other device's saved progress. Its last two numbers come back below as level 30
    // and 500 coins.
    RunDriveLine(*this, "cloud-other-device 50a4c10d-0000-4000-8000-0000000000a4 1 30 500", printed);
    // That device has finished no league.
    Hosted::DocumentDatabase::Poke("SyncProgress/50a4c10d-0000-4000-8000-0000000000a4/State/"
                                   "UserModel-LeaguesHistoryServiceStorage",
        Json::Object({{"D", R"({"m_HistoryData":[]})"}, {"V", "3.0.0"}}));

    // The week's first place shows as a sign-in begins that loads that device's state.
    Option("Finish League");
    Until("leaguesFinishPopup");
    RunDriveLine(*this, "cloud-signin Facebook", printed);
    Until("signInSheet");
    Tap("signInAccount1");
    // Level 30 can only come from the other device, so it marks the moment when its state has
    // arrived.
    Until([&] { return Resolve<Features::UserProgress::IUserProgressService>().GetLevel() == 30; }, Patience,
        "the loaded state");
    // The level may change before the load is over. The checks wait for the end, so that nothing
    // is judged halfway.
    Until([&] { return !Resolve<Kestrel::Template::UserState::IUserStateService>().UserStateLoadProgress(); });
    // The result and its rewards are the replaced state's: they close with it, and pay nothing into the loaded one.
    UntilLobbyReady(*this);
    // From here on no league popup may be seen, not even briefly, while the loop closes whatever
    // else the lobby shows.
    bool seen = false;
    Until([&] {
        seen = seen || Sees("leaguesFinishPopup") || Sees("leaguesRewards");
        for (const char* button : {"leaguesFinishContinue", "leaguesRewardsClaim", "close"})
            if (CanTap(button))
                Tap(button);
        return !Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups();
    });
    EXPECT_FALSE(seen);
    EXPECT_EQ(Paid("LeaguesFinishing_reward"), 0u);
    // Exactly the loaded coins: any reward paid after the load would raise them.
    EXPECT_EQ(TextOf("lobby > coins"), "500");
}

// As with a league's result, but one box has been paid by the time of the sign-in, so the count
// must stay where it was and not be 0.
TEST_F(LeaguesJourney, AGardensBoxShownAsASignInLoadsAnotherStateClosesWithItsStateAndPaysNothingIntoTheLoadedOne)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("User Points", "17000");
    // Serves as the key under which the other device's garden is stored, so that it matches the
    // league now running.
    const std::int64_t league = Leagues().GetLeagueNumber();
    std::ostringstream printed;
    RunDriveLine(*this, "cloud-other-device 50a4c10d-0000-4000-8000-0000000000a4 1 30 500", printed);
    // That device has taken every box of this league's garden already.
    Hosted::DocumentDatabase::Poke("SyncProgress/50a4c10d-0000-4000-8000-0000000000a4/State/"
                                   "UserModel-LeaguesGardensServiceStorage",
        Json::Object(
            {{"D",
                 Json::Object({{"m_States",
                                  Json::Object({{ToText(league),
                                      Json::Object({{"LastObservedScore", 100000}, {"LastAppliedGardenStageIndex", 10},
                                          {"LastCollectedRewardIndex", 10}})}})}})
                     .Dump()},
                {"V", "3.0.0"}}));

    // The first of two boxes shows as a sign-in begins that loads that device's state.
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    Until([&] { return CanTap("leaguesRewardsClaim"); });
    // The first box paid into the old state when its popup opened, and that payment is rightly
    // counted.
    ASSERT_EQ(Paid("LeaguesUpgradeSteps_reward"), 1u);
    RunDriveLine(*this, "cloud-signin Facebook", printed);
    Until("signInSheet");
    Tap("signInAccount1");
    Until([&] { return Resolve<Features::UserProgress::IUserProgressService>().GetLevel() == 30; }, Patience,
        "the loaded state");
    Until([&] { return !Resolve<Kestrel::Template::UserState::IUserStateService>().UserStateLoadProgress(); });
    // The box and the garden's next step are the replaced state's: they close with it, and pay nothing into the
    // loaded one.
    UntilLobbyReady(*this);
    bool seen = false;
    Until([&] {
        seen = seen || Sees("leaguesRewards");
        for (const char* button : {"leaguesRewardsClaim", "leaguesClose", "close"})
            if (CanTap(button))
                Tap(button);
        // The garden's boxes play on the league's screen, so that has to be gone as well as the
        // popups.
        return !Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups() && !Sees("leaguesScreen");
    });
    EXPECT_FALSE(seen);
    // Still the one payment from before the load, so the second box was never paid.
    EXPECT_EQ(Paid("LeaguesUpgradeSteps_reward"), 1u);
    EXPECT_EQ(TextOf("lobby > coins"), "500");
}

// Random taps may close or hurry things in any order, so the test does not follow single steps. It
// checks the sums at the end and that the screen still opens and closes.
TEST_F(LeaguesJourney, TappingWildlyThroughResultsAndTheGardensStepsPaysEachOnceAndLeavesTheWayOpen)
{
    StartAtLevel(*this, 12);
    GoToLobby(*this);
    CloseDuePopups(*this);
    Option("Apply User Move");
    Option("Finish League");
    Until([&] { return Resolve<ILeaguesHistoryService>().HasIds(); });
    // Given only after the old league has ended, so the points count for the new league and its
    // garden.
    Option("User Points", "17000");

    WildTaps taps{*this};
    const Names screens{"leaguesScreen", "leaguesFinishPopup", "leaguesRewards"};
    const Names buttons{"leaguesClose", "leaguesFinishContinue", "leaguesRewardsClaim", "leaguesCollapse",
        "leaguesRowRewards", "leaguesBox1", "leaguesBox2"};
    // The results come by themselves, the garden's steps as the lobby is entered again, and whatever the taps closed
    // early as the player opens the screen once more.
    taps.Through(screens, buttons, "leaguesPlay");
    GoToLobby(*this);
    taps.Through(screens, buttons, "leaguesPlay");
    // Opened twice more, to take up steps that the taps cut short.
    for (int open = 0; open < 2; ++open) {
        Tap("leaguesButton");
        taps.Through(screens, buttons, "leaguesPlay");
    }
    CloseDuePopups(*this);

    EXPECT_FALSE(Resolve<ILeaguesHistoryService>().HasIds());
    EXPECT_EQ(Paid("LeaguesFinishing_reward"), 3u);
    // Each step that the garden took paid its rewards once.
    auto& gardens = Resolve<LeaguesGardensService>();
    // The steps with their rewards, from which the number of payments due is worked out, however
    // far the taps got.
    const auto steps = gardens.GetProgressInfo(Leagues().GetLeagueType());
    ASSERT_TRUE(steps);
    std::size_t owed = 0;
    // The index names the last step collected, so it is included. If it were below 0 the loop
    // would not run and owed would stay 0, which the next check refuses.
    for (int step = 0; step <= gardens.GetCollectedRewardIndex(Leagues().GetLeagueNumber()); ++step)
        owed += (*steps)[static_cast<std::size_t>(step)].Rewards.size();
    EXPECT_GT(owed, 0u);
    // Equal, not just enough: fewer would be a lost reward and more a repeated one.
    EXPECT_EQ(Paid("LeaguesUpgradeSteps_reward"), owed);
    EXPECT_EQ(FindAll("leaguesGarden").size(), 1u);

    // The way in and out still takes taps.
    Tap("leaguesButton");
    Until([&] {
        if (CanTap("leaguesRewardsClaim"))
            Tap("leaguesRewardsClaim");
        return CanTap("leaguesClose");
    });
    // Opening again and again must not have left a second screen behind.
    EXPECT_EQ(FindAll("leaguesScreen").size(), 1u);
    Tap("leaguesClose");
    UntilGone("leaguesScreen");
    Until([&] { return CanTap("play"); });
}

} // namespace
} // namespace Testing
