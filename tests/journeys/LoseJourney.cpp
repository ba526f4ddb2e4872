/*
 * Plays boards to a full hand or an early exit and follows what comes next: the revive for coins,
 * for an ad or for free, the pages that tell what giving up costs, and then the restart popup or
 * the lobby. The fixture turns letters into tile taps and popup events into lines of text that the
 * tests compare. Expected numbers build on each other: the player has 300 coins, revives cost 100
 * and then 150, and seven slots fill the hand. Taps follow only after a wait for the board, the
 * hand or the popup, except where a test means to hit the moment in between.
 */
#include "engine/scene/Button.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/TutorialPlay.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Features::MahjongGameInterruptionPopup;
using namespace Kestrel::Platform::PopupManager;
using namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay;
using Features::Lobby::EnterToLobbyReason;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LoseJourney : public Journey {
protected:
    /// Enough faces to fill the hand again and again.
    void PlayWideBoard()
    {
        // A test that has started at a level of its own, or has just restarted, keeps its running
        // game and only gets the new board.
        if (!IsRunning())
            StartAtLevel(*this, 2);
        // Fourteen faces, three tiles of each, make 42 tiles. Seven different faces can be picked
        // without a match, and each face can still be cleared.
        PlayMaps(*this, {FlatMap("ABCDEFGHIJKLMNABCDEFGHIJKLMNABCDEFGHIJKLMN")});
    }

    /// Taps a free tile for each letter.
    void Pick(std::string_view letters)
    {
        for (const char letter : letters) {
            // Read again for each letter, since the tap before has changed which tiles are free.
            const DominoList tiles = FreeTiles(*this);
            // A letter stands for the tile's Id, counted from A: 'C' looks for Id 2. The caller
            // must name a letter that has a free tile at that moment, because the result of the
            // search is used at once.
            TapTile(*this, *std::ranges::find(tiles, letter - 'A', &Features::MahjongGame::MahjongDomino::Id));
        }
    }

    /// Taps the place of the button as fast as can be, until its popup has gone.
    void Hammer(std::string_view name)
    {
        Until([&] { return CanTap(name); });
        Wait(0.4);
        // Object and place are taken once. The presses then go to the same spot while the popup
        // closes, and the loop can tell by the kept object when the button is gone.
        const SceneObject button = Find(name);
        const QPointF place = button.WorldPosition();
        // The condition does the work: each time Until asks it, one more press and release follow,
        // until the button is destroyed. Tests use this to show that many taps count as one.
        Until([&] {
            if (button.IsDestroyed())
                return true;
            Press(place);
            Release(place);
            return false;
        });
    }

    Features::CurrencyCoins::ICurrencyCoinsService& Coins() const
    {
        return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>();
    }
    Features::Lives::ILivesService& Lives() const { return Resolve<Features::Lives::ILivesService>(); }
    int Attempt() const { return Resolve<Features::UserProgress::IUserProgressService>().GetAttempt(); }
    bool HasPopups() const { return Resolve<IPopupManager>().HasPopups(); }

    // Reaching the lobby is not enough: the state must also carry AfterDefeat as the reason it was
    // entered with.
    void ExpectLobbyAfterDefeat()
    {
        UntilLobbyReady(*this);
        const auto state = Resolve<Kestrel::Platform::Navigator::INavigator>().CurrentState();
        EXPECT_EQ(state->Params().Get<EnterToLobbyReason>("EnterReason"), EnterToLobbyReason::AfterDefeat);
    }

    /// A line for each event: its "button_name" and "def_…" parameters.
    std::vector<std::string> Reports(std::string_view eventName) const
    {
        std::vector<std::string> lines;
        for (const AnalyticsParams& event : Analytics(eventName)) {
            // Events of other popups are left out, so the number of lines can be smaller than the
            // number of events with this name.
            if (event.GetOr("popup_name") != "DefeatPopup")
                continue;
            std::string line = event.GetOr("button_name");
            for (const auto& [key, value] : event) {
                // The prefix is cut off: button "Continue" with def_reason HandOverflow gives
                // "Continue reason=HandOverflow". An event without a button starts with its first
                // parameter and no space. The parameters keep the order in which the event yields
                // them, and the expected strings rely on it.
                if (key.starts_with("def_"))
                    line += (line.empty() ? "" : " ") + key.substr(4) + "=" + value;
            }
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(LoseJourney, TheFirstFullHandIsExplainedAndItsReviveIsFree)
{
    // Set before PlayWideBoard, which starts the game.
    ShowsTutorials = true;
    PlayWideBoard();
    const auto coins = Coins().CoinsAmount();

    FillHand(*this);
    UntilTutorialStage(*this, "FirstLoseHand", "HandIsFull");
    Snap("lose-tutorial-full-hand.png");
    EXPECT_FALSE(Sees("HandOverflowPopup"));
    TapAt({540, 600});
    UntilTutorialStage(*this, "FirstLoseContinue", "Continue");
    EXPECT_EQ(TextOf("revive"), "Play on for free");
    Snap("lose-tutorial-revive.png");
    Wait(0.5);
    const SceneObject revive = Find("revive");
    const SceneObject hint = Find("tutorialHint");
    // From the button's lower edge to the hint's upper edge, with y growing downwards and
    // positions at the centres. A button at 1000 of height 100 and a hint at 1200 of height 200
    // leave 1100 - 1050 = 50.
    const double gap =
        (hint.WorldPosition().y() - hint->height() / 2) - (revive.WorldPosition().y() + revive->height() / 2);
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 100) << "The hint's tail points at the button that its hand taps";
    EXPECT_LT(Find("tutorialHand").WorldPosition().y(), revive.WorldPosition().y())
        << "The hand taps the button's upper half, so that it hangs over none of the hint's words";
    // While the tutorial points at the free revive, neither way of giving up is offered.
    EXPECT_FALSE(Sees("giveUp") || Sees("HandOverflowPopup > close"));
    Revive(*this);
    EXPECT_EQ(Coins().CoinsAmount(), coins);
    // Seven tiles less the last two groups, here a single tile each, leave five.
    EXPECT_EQ(HandTiles(*this).size(), 5);

    FillHand(*this);
    Until("giveUp");
    Wait(1);
    Snap("lose-revive-popup.png");
    EXPECT_FALSE(Sees("tutorialHint"));
    // The free revive counts as the first one, so the next is already at the second price, 150 and
    // not 100.
    EXPECT_EQ(TextOf("revive"), "Play on 150");
}

TEST_F(LoseJourney, AnOldInstallHasNoFreeRevive)
{
    ShowsTutorials = true;
    StartAtLevel(*this, 2);
    auto& user = Resolve<Kestrel::Template::UserData::UserModel>();
    Populate(Json::Parse(R"({"m_InstallVersionCode": 2003999})"), user);
    user.SetIsPayer(true);
    // The game starts again on the changed user data. PlayWideBoard then finds it running and does
    // not set up a player of its own.
    Restart();

    PlayWideBoard();
    FillHand(*this);
    Until("giveUp");
    // Tutorials are on and this is the first revive, so only the older install explains the price
    // where a new player reads "for free".
    EXPECT_EQ(TextOf("revive"), "Play on 100");
}

TEST_F(LoseJourney, ThePopupOpensEvenWhenItsTutorialDoesNotStart)
{
    using namespace Kestrel::Template::Features::Tutorial;
    // Answers each launch check with Skipped, so the tutorial for the full hand does not start.
    // The popup must then open by itself instead of waiting for it.
    struct Refusal : ITutorialLaunchProcessor {
        TutorialLaunchResult CheckLaunchData(
            const ITutorialLevel&, const ITutorialLaunchData*, const std::string&) override
        {
            return TutorialLaunchResult::Skipped;
        }
    };

    ShowsTutorials = true;
    PlayWideBoard();
    Resolve<ITutorialService>().AddLaunchProcessor(Services().Create<Refusal>());
    FillHand(*this);
    GiveUp(*this);
    TryAgain(*this);
    // The empty hand shows that the restart went through; the exit right after it has nothing at
    // stake and leads straight to the lobby.
    EXPECT_TRUE(HandTiles(*this).empty());
    ExitLevel(*this);
    ExpectLobbyAfterDefeat();
}

TEST_F(LoseJourney, RevivesCostMoreEachTimeAndAreChargedOnce)
{
    PlayWideBoard();
    // The groups A, BB, CC and DD fill seven slots, and none reaches the three tiles that would
    // clear it. The last two groups, CC and DD, are the four tiles lifted below, and ABB is what
    // the revive leaves.
    Pick("ABBCCDD");
    Until("HandOverflowPopup");
    Wait(1.5);
    EXPECT_EQ(FindAll("handCopy > tile").size(), 7);
    EXPECT_EQ(FindAll("reviveTile").size(), 4) << "The last two groups are lifted";
    EXPECT_FALSE(Sees("progressLeft") || Sees("eighthSlotCount") || Sees("eighthSlotLock"));
    EXPECT_EQ(TextOf("revive"), "Play on 100");

    // However many presses land, one price is taken: 300 - 100 = 200.
    Hammer("revive");
    UntilBoardReady(*this);
    EXPECT_EQ(Letters(HandTiles(*this)), "ABB");
    EXPECT_EQ(Coins().CoinsAmount(), 200);

    Restart();
    PlayWideBoard();
    LoseLevel(*this);
    EXPECT_EQ(TextOf("revive"), "Play on 150") << "The count runs over the attempts of a level";
    Revive(*this);
    // The second price comes off what the first revive left: 200 - 150 = 50.
    EXPECT_EQ(Coins().CoinsAmount(), 50);
    // Coins are reported as they were before the payment, 300 and then 200. The progress is cut to
    // a whole number: 7 of 42 tiles are 16.67 percent, reported as 16.
    EXPECT_THAT(Reports("button_click"),
        ElementsAre("Continue reason=HandOverflow stage_num=0 progr_lvl=16 lives_status=3 coins_status=300 "
                    "continue_for_ads=False continue_price=100",
            HasSubstr("coins_status=200 continue_for_ads=False continue_price=150 continue_used_lvl=1")));
}

TEST_F(LoseJourney, ShortCoinsOpenTheShopAndThenAnAdPays)
{
    StartAtLevel(*this, 2);
    // A price of 500 is beyond the player's 300 coins, so the revive leads to the shop. With a
    // display limit of 1 the shop comes once, and after it the ad takes the place of the price.
    Config("MahjongGameInterruption", R"({"ReviveCoinsPrice": 500,
        "SettingsSets": [{"AttemptCounterSettings": [{"AttemptShopPopupDisplayLimit": 1}]}]})");
    PlayWideBoard();
    UntilAdReady(*this, "get_continue");
    LoseLevel(*this);
    EXPECT_FALSE(Sees("reviveAd"));
    Tap("revive");
    Tap("shop > close");
    Until("reviveAd");
    EXPECT_FALSE(Sees("revivePrice"));

    Tap("revive");
    CloseAdEarly(*this);
    // An ad closed early earns nothing: the hand is still full and the popup still open.
    EXPECT_EQ(HandTiles(*this).size(), 7);

    // Neither button counts while the ad is on its way.
    UntilAdReady(*this, "get_continue");
    Until([&] { return CanTap("revive"); });
    // The clicks go to the buttons directly, not through the screen. Three on "giveUp" would be
    // enough to turn the pages and leave, if they counted.
    for (const char* name : {"revive", "revive", "giveUp", "giveUp", "giveUp"})
        Find(name).Require<Button>()->Click();
    WatchAd(*this);
    UntilGone("HandOverflowPopup");
    UntilBoardReady(*this);
    EXPECT_EQ(HandTiles(*this).size(), 5);
    // The ad paid for the revive, so the coins are untouched.
    EXPECT_EQ(Coins().CoinsAmount(), 300);
    // Two asked for, the one closed early and the one watched to its end; the clicks in between
    // added none.
    EXPECT_EQ(Resolve<IMahjongGameInterruptionService>().GetContinueCount("Classic", "HandOverflow", "2"), 2)
        << "An ad counts when it is asked for";
}

TEST_F(LoseJourney, TheShopTappedOpenAsTheHandFillsComesForTheReviveAndLetsThePopupGo)
{
    StartAtLevel(*this, 2);
    Config("MahjongGameInterruption", R"({"ReviveCoinsPrice": 500})");
    PlayWideBoard();
    Pick("ABCDEF");
    // Six tiles must lie still first, so that the next one alone fills the hand and the moment of
    // the popup's loading can be caught.
    UntilHandSettled(*this);

    // The board's coins are tapped in the frames in which the full hand's popup loads: their shop waits for the layer.
    Pick("G");
    // True as soon as the popup manager has the popup, which is before its buttons take taps.
    Until([&] { return HasPopups(); });
    const QPointF coins = Find("gameView > coins").WorldPosition();
    Press(coins);
    Release(coins);
    Frames();
    Until([&] { return CanTap("revive"); });
    EXPECT_FALSE(Sees("shop"));

    // The revive short of coins opens the shop over the popup, which takes taps again once it has closed.
    Tap("revive");
    Tap("shop > close");
    UntilGone("shop");
    // Leaves time for a second shop to appear if the early tap on the coins were still waiting.
    Wait(1);
    EXPECT_FALSE(Sees("shop")) << "The shop asked for on the board came with the revive's";
    Tap("revive");
    Tap("shop > close");
    GiveUp(*this);
    Until("RestartPopup");
}

TEST_F(LoseJourney, ThePopupShowsWideTilesAndTheGoldAtStake)
{
    using Features::GoldDominoesChest::GoldDominoesChestDominoFeatureExtension;
    // The usual tiles, then a row of four gold ones and one tile of face D that is twice as wide.
    DominoList tiles = FlatMap("AABBCABC").Dominoes;
    for (const int x : {3, 5, 7, 9}) {
        tiles.push_back(Tile(Features::MahjongGame::MahjongConstants::GoldTileIndex, x, 14));
        tiles.back()->FeatureExtensions.push_back(std::make_shared<GoldDominoesChestDominoFeatureExtension>());
    }
    const DominoPtr wide = Tile(3, 3, 11, 0, "Simple");
    wide->Size = {4, 2};
    // The weight is the number of slots taken in the hand, so this tile alone counts for two.
    wide->Weight = 2;
    tiles.push_back(wide);

    StartAtLevel(*this, 8);
    PlayMaps(*this, {MapOf(tiles)});
    // Three gold tiles make a match and leave the hand, and their gold is what the player can now
    // lose.
    for (const int x : {3, 5, 7})
        TapTile(*this, TileAt(*this, x, 14));
    // Six tiles fill seven slots: A, A, B and B take four, the wide D two and C one. The last two
    // groups are D and C, so two tiles are lifted.
    Pick("AABBDC");
    Until("reviveTile");
    Snap("lose-wide-tiles.png");
    auto lifted = FindAll("reviveTile");
    ASSERT_EQ(lifted.size(), 2);
    // Sorted from left to right, so that the wide tile comes first whatever order the search
    // returns.
    std::ranges::sort(lifted, {}, [](const SceneObject& rim) { return rim.WorldPosition().x(); });
    EXPECT_NEAR(lifted[0].WorldRect().right(), lifted[1].WorldRect().left(), 20) << "A wide tile takes two slots";
    EXPECT_GT(lifted[0]->width(), 1.8 * lifted[1]->width());
    EXPECT_NEAR(Find("progressLeft").WorldPosition().x(), 640, 1) << "It stands aside for the gold";

    // The first tap turns to the first hint page, the second to the page for the gold.
    Tap("giveUp");
    Tap("giveUp");
    Until("secondHint > Small");
    Snap("lose-second-hint.png");
    EXPECT_FALSE(Sees("secondHint > Big"));
    EXPECT_EQ(TextOf("secondHint > pageText"), "Your bag of gold will be lost too!");
    // The revive is still on offer from the last hint page.
    Revive(*this);
}

TEST_F(LoseJourney, GivingUpTellsWhatIsLostAndOffersOneRestart)
{
    StartAtLevel(*this, 7);
    // The win raises the streak to 1 and the level to 8, the number the restart popup shows later.
    // The restart then proves that the streak was kept.
    WinLevel(*this);
    Wait(0.5);
    Restart();
    auto& streak = Resolve<Features::WinStreak::IWinStreakService>();
    ASSERT_EQ(streak.CurrentStreak(), 1);

    LoseLevel(*this);
    Tap("giveUp");
    Until("streakAtStake");
    Snap("lose-first-hint.png");
    EXPECT_TRUE(Sees("lifeAtStake"));
    EXPECT_EQ(TextOf("firstHint > pageText"), "You will lose:\nOne life\nYour win streak");
    // Opening the popup reports stage 0, and the first hint page reports stage 1 together with
    // what it lists.
    EXPECT_THAT(Reports("popup_opened"),
        ElementsAre(HasSubstr("stage_num=0 progr"), HasSubstr("stage_num=1 stage_msg=InfinityLives, Streak")));

    GiveUp(*this);
    Until("RestartPopup > Level 8");
    Snap("lose-restart-popup.png");
    const int lives = Lives().LivesCount();
    // Many presses must make one restart: the attempt goes from 0 to 1 and a single life is taken.
    Hammer("RestartPopup > restart");
    // The old board still holds its full hand for a while, so the empty hand marks the new one.
    Until([&] { return HandTiles(*this).empty(); });
    UntilBoardReady(*this);
    EXPECT_EQ(Attempt(), 1);
    EXPECT_EQ(Lives().LivesCount(), lives - 1);
    EXPECT_EQ(streak.CurrentStreak(), 0);

    // Before the leagues the cross restarts too; without a life there is only the lobby, even on infinite ones.
    Option("Lives", "1");
    LoseLevel(*this);
    GiveUp(*this);
    Tap("RestartPopup > close");
    Until([&] { return Attempt() == 2 && HandTiles(*this).empty(); });
    LoseLevel(*this);
    // A life is taken as the attempt begins: the restart by the cross used the last one, and none
    // is left while this hand fills.
    EXPECT_EQ(Lives().LivesCount(), 0);
    Lives().AddInfinityLivesSeconds("test", 3600);
    // The presses run through the hint pages to the end, where the lobby comes and no restart
    // popup.
    Hammer("giveUp");
    ExpectLobbyAfterDefeat();
    EXPECT_FALSE(Sees("RestartPopup"));
}

TEST_F(LoseJourney, WithLeaguesTheCrossLeadsToTheLobby)
{
    StartInLobby(*this, 9);
    Tap("play");
    LoseLevel(*this);
    // From this level on the popup also counts towards an eighth slot, which the test at level 2
    // expects to be absent.
    Until("eighthSlotCount");
    GiveUp(*this);
    Tap("RestartPopup > close");
    ExpectLobbyAfterDefeat();
    // The cross made no new attempt here, unlike before the leagues, where it restarts the level.
    EXPECT_EQ(Attempt(), 0);
}

TEST_F(LoseJourney, AnEventMayTakeThePlayerAwayBeforeTheRestart)
{
    // An event that asks to be shown only between giving up and the restart popup. Display marks
    // itself as shown and then waits for Answered, so the test decides when the player is done
    // with it.
    struct Invitation : ILiveOpsAutomaticDisplaySimpleParticipant, Owner {
        WaitObject Answered;
        bool IsShown = false;

        std::string LiveOpsId() const override { return "Invitation"; }
        int DisplayPriority() const override { return 0; }
        std::int64_t DisplayCooldown() const override { return 0; }
        bool HasResourcesDownloaded() const override { return true; }
        bool CanBeDisplayed(const std::string& place) const override { return place == "BeforeTryAgain"; }
        Task<LiveOpsAutomaticDisplayResult> Display(std::string) override
        {
            IsShown = true;
            co_await Answered;
            co_return LiveOpsAutomaticDisplayResult{LiveOpsId(), true};
        }
    };

    PlayWideBoard();
    auto& invitation = Services().Create<Invitation>();
    Resolve<ILiveOpsAutomaticDisplaySystem>().RegisterParticipant(invitation);
    LoseLevel(*this);
    GiveUp(*this);
    Until([&] { return invitation.IsShown; });
    // The invitation holds the flow, and the board behind it takes no taps.
    EXPECT_FALSE(CanTap("exitLevel"));

    GoToLobby(*this);
    // The flow that waited goes on only now, with the player already in the lobby. It must end
    // there and not open the restart popup over it.
    invitation.Answered.Finish();
    Wait(1);
    EXPECT_FALSE(Sees("RestartPopup"));
    Tap("play");
    UntilBoardReady(*this);
}

TEST_F(LoseJourney, AnExitAsksOnlyWhenSomethingIsAtStake)
{
    StartAtLevel(*this, 2);
    // With endless lives, the progress on the board is the one thing left to lose.
    Lives().AddInfinityLivesSeconds("test", 3600);
    PlayMaps(*this, {FlatMap("AAABBBCCC")});
    // Six of nine tiles are 66.67 percent, cut to 66, so the popup says 34 are left.
    Pick("AAABBB");
    Tap("exitLevel");
    Until("Only 34% to go!");
    Tap("giveUp");
    Until("progressAtStake");
    Tap("playOn");
    UntilGone("ExitPopup");
    EXPECT_THAT(Reports("button_click"),
        ElementsAre(::testing::MatchesRegex(
            "PlayOn reason=SettingsExit stage_num=1 stage_msg=Progress progr_lvl=66 lives_status=. coins_status=300")));
    // The board takes taps again after "playOn".
    Pick("C");

    // A fresh board has no progress to lose, so the exit leads to the lobby unasked. The two
    // reports counted at the end are the two stages of the first popup.
    PlayMaps(*this, {FlatMap("AAABBBCCC")});
    Tap("exitLevel");
    ExpectLobbyAfterDefeat();
    EXPECT_EQ(Reports("popup_opened").size(), 2);
}

TEST_F(LoseJourney, TwoEventsShareTheSecondHintPage)
{
    StartAtLevel(*this, 2);
    // Gives each participant its picture, and the pair of events a common text. That text is a
    // key, so "restartButton" appears as "Try again".
    Config("MahjongGameInterruptionParticipantView", R"({"ParticipantGraphicsConfigItem": [
        {"GraphicsId": "Streak", "InterruptionGraphicPath": "MahjongGameInterruptionPopup/Hints/Streak"},
        {"GraphicsType": "Event", "GraphicsId": "Domino", "InterruptionGraphicPath": "MahjongGameInterruptionPopup/Hints/GoldBag"},
        {"GraphicsType": "Event", "GraphicsId": "livesTitle", "InterruptionGraphicPath": "MahjongGameInterruptionPopup/Hints/Life"}],
        "EventsMixDescription": [{"FirstEventId": "lives", "SecondEventId": "bag of gold", "Description": "restartButton"}]})");
    // The popup is opened directly with made-up stakes, without a lost board. The streak gets the
    // first hint page, and the two entries of type "Event" share the second.
    const MahjongGameInterruptionPopupData data{0, {{true, "Streak"}, {true, "Domino"}, {true, "livesTitle"}}};
    Resolve<IPopupManager>().ShowPopup(MahjongGameInterruptionPopupConstants::View::ExitPopupResourceKey,
        ShowParams::Silent("Game", {{"data", data}}));

    Tap("giveUp");
    Until("firstHint > streakAtStake");
    Tap("giveUp");
    Until("secondHint > lifeAtStake");
    EXPECT_EQ(TextOf("secondHint > pageText"), "Try again");
    EXPECT_THAT(Reports("popup_opened").back(), HasSubstr("stage_num=2 stage_msg=Domino, livesTitle"));
    // The third tap, since pages 1 and 2 took one each; with no page left, the level is given up.
    Tap("giveUp");
    ExpectLobbyAfterDefeat();
}

TEST_F(LoseJourney, AnExitAtTheLastMomentLeavesNoPopupBehind)
{
    PlayWideBoard();
    auto& interruptions = Resolve<IMahjongGameInterruptionPopupSystem>();

    // The exit waits for the tile that fills the hand.
    Pick("ABCDEFG");
    // Called while G is still on its way. The popup for the full hand wins, and the exit asked for
    // must not show up after the revive.
    interruptions.RunInterruptionFlow(true);
    Revive(*this);
    Wait(0.5);
    EXPECT_FALSE(HasPopups());

    // The hand fills while the exit popup loads.
    Pick("H");
    UntilHandSettled(*this);
    interruptions.RunInterruptionFlow(true);
    // Goes to the board's service directly, without a tap on the screen, to fill the last slot
    // while the exit popup loads.
    Resolve<Features::MahjongGame::IMahjongService>().Click(FreeTiles(*this).back());
    ASSERT_EQ(HandTiles(*this).size(), 7);
    Until("ExitPopup");
    Snap("lose-exit-popup.png");
    GiveUp(*this);
    ExpectLobbyAfterDefeat();
    // Giving up in the exit popup settles the level, so the popup for the full hand has no reason
    // to come.
    EXPECT_FALSE(Sees("HandOverflowPopup"));

    // The level has just been won.
    PlayMaps(*this, {FlatMap("AAA")});
    Pick("AAA");
    // Counted before the call, so that the check sees only what the exit on a won board adds,
    // which must be nothing.
    const auto reports = Reports("popup_opened").size();
    interruptions.RunInterruptionFlow(true);
    Wait(3);
    EXPECT_EQ(Reports("popup_opened").size(), reports);
}

TEST_F(LoseJourney, AStateLoadedWhileTheFullHandWaitsTakesTheBoardAwayAndItsPopupWithIt)
{
    PlayWideBoard();
    std::ostringstream printed;
    // Prepares the other device's state with the level 30 that the last check expects. The
    // command's output is collected but not looked at.
    RunDriveLine(*this, "cloud-other-device 50a4c10d-0000-4000-8000-0000000000a4 1 30 500", printed);
    Pick("ABCDEF");
    UntilHandSettled(*this);

    // The tile that fills the hand is on its way when the settings open for a sign-in into another device's state.
    Pick("G");
    SignIntoFacebook(*this);
    // The full hand's popup, which waited for the layer, comes neither over the loading nor over the lobby after it,
    // whose own popups do.
    EXPECT_FALSE(SeenUntilTheLoadedLobby(*this, "HandOverflowPopup"));
    // The board was played at level 2, so 30 proves that the other state was really loaded.
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 30);
}

} // namespace
} // namespace Testing
