/*
 * Plays the boosters through the running game: undo, shuffle, magnet, the eighth slot, the
 * advertisement chest and the gift. A case starts at a level where its booster is open and often
 * lays out a small map whose tiles are known by letter. It then taps the buttons, or calls a
 * booster's service directly where the use must fall inside an animation. The rules change ahead
 * of their views, so hand and board can be checked at once, while comparing views with rules has
 * to wait for the animations.
 */
#include "engine/core/Resources.h"
#include "engine/device/Vibrator.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggameview/views/EntranceAnimations.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "hosted/admediation/LocalAdMediation.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/SpecialTiles.h"

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGame;

class BoostersJourney : public Journey {
protected:
    // The level decides which boosters are open: undo from 3, shuffle from 5, magnet from 7, chest
    // from 9. It is therefore started before the test's own maps are laid out.
    void Play(int level, const std::vector<MahjongDominoMap>& maps)
    {
        StartAtLevel(*this, level);
        PlayMaps(*this, maps);
    }

    // A letter stands for a tile Id, 'A' for 0 and 'D' for 3. The free tiles are read again for
    // each letter, because every tap changes which tiles are free. A letter without a free tile
    // fails the test but leaves only this method, so the lines after the call still run.
    void Pick(std::string_view letters)
    {
        for (const char letter : letters) {
            const DominoList free = FreeTiles(*this);
            const auto tile = std::ranges::find(free, letter - 'A', &MahjongDomino::Id);
            ASSERT_NE(tile, free.end()) << letter;
            TapTile(*this, *tile);
        }
    }

    /// Also outlasts the second for which a button ignores taps.
    void Use(std::string_view button)
    {
        Tap(button);
        Wait(1.1);
    }

    /// Once the animations have ended.
    void ExpectViewsEqualRules()
    {
        // Tiles in flight stand elsewhere than the rules say, so a comparison made before these
        // waits would report differences that are mere animation.
        Until([this] { return !Resolve<GameVisualRoutines::IGameVisualRoutinesService>().IsAnyRoutineRunning(); });
        UntilHandSettled(*this);
        Wait(0.8);
        CheckViewsEqualRules(*this);
    }

    std::string Hand() { return Letters(HandTiles(*this)); }
    std::int64_t Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }
};

TEST_F(BoostersJourney, LockedBoostersNameTheirLevels)
{
    StartAtLevel(*this, 2);
    UntilBoardReady(*this);
    EXPECT_FALSE(Sees("eightCell"));
    for (const auto& [button, level] : {std::pair{"undo", 3}, {"shuffle", 5}, {"magnet", 7}, {"adChest", 9}}) {
        Tap(button);
        Until(Format("Unlocks at level {0}", level));
        Snap(Format("boosters-locked-{0}.png", button));
        Tap("closeHint");
        // All four hints go by the same name, so the old one must be gone before the next tap, or
        // the next round could take it for its own.
        UntilGone("boosterHint");
    }
}

// Walks one player through levels 3, 5, 7 and 9 without winning any: each round uses the booster
// being introduced, then moves the player to the level of the next. On level 3 the hint stays away
// until a tile has been tapped, since before that there is nothing to undo.
TEST_F(BoostersJourney, EachBoosterIsIntroducedOnceOnItsLevel)
{
    ShowsTutorials = true;
    StartAtLevel(*this, 3);
    UntilBoardReady(*this);
    Wait(3);
    EXPECT_FALSE(Sees("tutorialHint"));
    TapTile(*this, FreeTiles(*this).front());

    for (const auto& [button, nextLevel] : {std::pair{"undo", 5}, {"shuffle", 7}, {"magnet", 9}}) {
        SCOPED_TRACE(button);
        Until("tutorialHint");
        Snap(Format("boosters-tutorial-{0}.png", button));
        // Read while the hint is up and before the use, so that the comparison below shows one
        // booster spent from the stock.
        const int count = std::stoi(TextOf(Format("{0} > count", button)));
        Wait(1);
        Use(button);
        UntilGone("tutorialHint");
        EXPECT_EQ(TextOf(Format("{0} > count", button)), ToText(count - 1));
        ExpectViewsEqualRules();

        // Setting the level alone leaves the old board up; the request for a new game view is what
        // brings the next level, and with it the hint that the next round waits for.
        Option("Current Level", ToText(nextLevel));
        Resolve<IMahjongGameSystem>().RequestNewGameViewCreation();
    }
    // Level 9 falls outside the loop because its hint is dismissed by a tap on the screen, with no
    // booster used.
    Until("tutorialHint");
    Wait(1);
    TapAt({540, 400});
    UntilGone("tutorialHint");

    // A passed tutorial has to be remembered across a restart; the three seconds give a hint the
    // time to come if it were not.
    Restart();
    UntilBoardReady(*this);
    Wait(3);
    EXPECT_FALSE(Sees("tutorialHint"));
}

// Starting at level 7 counts the shuffle's tutorial, due at 5, as passed. The magnet's is due on
// this very level and the eighth slot's only later, so both stay open.
TEST_F(BoostersJourney, APlayerBeyondABoostersLevelHasPassedItsTutorial)
{
    ShowsTutorials = true;
    StartAtLevel(*this, 7);
    const auto& tutorials = Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>();
    EXPECT_TRUE(tutorials.IsTutorialPassed("BoosterShuffle"));
    EXPECT_FALSE(tutorials.IsTutorialPassed("BoosterMagnet"));
    EXPECT_FALSE(tutorials.IsTutorialPassed("BoosterEightCell"));
}

TEST_F(BoostersJourney, ThreeUndosGiveBackTheStartingBoardEvenToAQuickPlayer)
{
    Play(3, {HeapMap(36, 12)});
    const std::string start = DescribeBoard(*this);
    EXPECT_TRUE(Sees("noMoves"));
    for (int tap = 0; tap < 3; ++tap)
        TapTile(*this, FreeTiles(*this).front());
    EXPECT_FALSE(Sees("noMoves"));

    // The second tap follows within the second for which the button ignores taps, so the two count
    // as one undo: three tiles taken less one given back leaves two. The two later uses empty the
    // hand, and a stock of 5 less three undos shows 2.
    Tap("undo");
    Use("undo");
    EXPECT_EQ(Hand().size(), 2);
    Use("undo");
    Use("undo");
    EXPECT_EQ(DescribeBoard(*this), start);
    EXPECT_EQ(TextOf("undo > count"), "2");
    ExpectViewsEqualRules();

    // Taken back while the match before it is still in the hand, and picked again in mid-flight.
    PlayMaps(*this, {FlatMap("AAABBB")});
    Pick("AAAB");
    // Called on the service so that no button delay comes between the pick and the undo. The undo
    // takes the B out of the hand, and three frames later it is still flying back when the click
    // picks it again. A refused click would leave the hand without its B.
    Resolve<BoosterUndo::IBoosterUndoService>().UseUndo();
    Frames(3);
    BoardView()->DominoButtons().back()->Click();
    EXPECT_EQ(Hand(), "B");
    ExpectViewsEqualRules();
}

TEST_F(BoostersJourney, AShuffleRefusesTapsUntilItLands)
{
    Play(5, {HeapMap(45, 8)});
    const std::string start = DescribeBoard(*this);

    Tap("shuffle");
    Wait(0.6);
    // Clicks the tile's own button while the shuffle is still moving the tiles. The hand must stay
    // empty here, and the same kind of pick must work once the shuffle has landed.
    BoardView()->FindButton(FreeTiles(*this).front())->Click();
    EXPECT_EQ(Hand(), "");
    ExpectViewsEqualRules();
    EXPECT_NE(DescribeBoard(*this), start);
    TapTile(*this, FreeTiles(*this).front());
    EXPECT_EQ(Hand().size(), 1);

    // With none in stock the button shows a price instead of a count, and a use is paid in coins:
    // the balance must fall by exactly 60.
    Option("Shuffle", "0");
    EXPECT_EQ(TextOf("shuffle > price"), "60");
    const auto coins = Coins();
    Wait(1);
    Use("shuffle");
    EXPECT_EQ(Coins(), coins - 60);
    ExpectViewsEqualRules();
}

TEST_F(BoostersJourney, AShuffleWhileAPopupHoldsTheEntranceBackLeavesEveryTileInItsPlace)
{
    using namespace Kestrel::Platform::PopupManager;
    Play(5, {HeapMap(45, 8)});
    UntilBoardReady(*this);
    // The level starts again under a popup: its new board waits, hidden, for the popup to go.
    Resolve<IPopupManager>().ShowPopup("Lives/MainPopup", ShowParams::Silent("Game"));
    Until("close");
    Resolve<IMahjongGameSystem>().RequestNewGameViewCreation();
    // The new board exists once it has buttons, and the entrance is waiting once the first of them
    // is held back. Shuffling sooner could hit the old board and miss the case.
    Until([] {
        const DominoButtonList& buttons = BoardView()->DominoButtons();
        return !buttons.empty() && BoardView()->IsHeldBack(buttons.front());
    });

    // Described only after the new board has come, so that a difference at the end is the work of
    // the shuffle and not of the restart.
    const std::string before = DescribeBoard(*this);
    Resolve<BoosterShuffle::IBoosterShuffleService>().UseShuffle();
    Tap("close");
    UntilBoardReady(*this);
    ExpectViewsEqualRules();
    EXPECT_NE(DescribeBoard(*this), before);
}

TEST_F(BoostersJourney, AShuffleAsTheBoardFallsInLeavesEveryTileInItsPlace)
{
    // The shuffle's tutorial lifts its button over a board that is falling in: the tiles that start to fall while
    // the shuffle moves them land where it takes them, even when they land after it.
    Play(5, {HeapMap(45, 8)});
    const std::string before = DescribeBoard(*this);
    MahjongGameView::AnimationFieldViewOne entrance;
    // The task is kept and awaited later, so the entrance runs on beside the shuffle. Two frames
    // start it without finishing it, and awaiting it before the check lets the late tiles land.
    const Task<> show = entrance.ShowAnimation(BoardView()->DominoButtons());
    Frames(2);
    Resolve<BoosterShuffle::IBoosterShuffleService>().UseShuffle();
    Await(show);
    ExpectViewsEqualRules();
    EXPECT_NE(DescribeBoard(*this), before);
}

TEST_F(BoostersJourney, AMagnetAsTheBoardFallsInLeavesWhatItTookOutOfTheFall)
{
    // The magnet's tutorial lifts its button over a board that is falling in: a tile that it takes before its turn to
    // fall goes with the magnet, and the entrance plays no fall of it.
    Play(7, {FlatMap("AAABBBCCCDDDEEE")});
    // As the board's own entrance does, the tiles wait unseen until each falls.
    MahjongGameView::AnimationFieldViewOne entrance;
    entrance.PutOutFrom(*BoardView());
    // A list of its own, so that buttons the magnet takes off the board can still be followed
    // here.
    const DominoButtonList buttons = BoardView()->DominoButtons();
    for (const DominoButtonRef& button : buttons)
        BoardView()->HoldBack(button);
    const Task<> show = entrance.ShowAnimation(buttons);
    Frames(2);
    Resolve<BoosterMagnet::IBoosterMagnetService>().UseMagnet();
    DominoButtonList waiting;
    for (const DominoButtonRef& button : buttons) {
        // Collected in the rules but with its object still switched off: taken by the magnet
        // before its fall began. If there were no such tile the loop below would check nothing,
        // hence the assertion after it.
        if (button->Model()->Collected && !button->Object().IsActiveSelf())
            waiting.push_back(button);
    }
    ASSERT_FALSE(waiting.empty()) << "The magnet took only tiles that had begun to fall";
    bool hasFallen = false;
    bool isSeen = false;
    while (!show.IsCompleted()) {
        Frames(1);
        // Looks after every frame and keeps what it saw, since a tile shown for a single frame is
        // already a failure. A button may go away during the loop, so each is tested before use.
        for (const DominoButtonRef& button : waiting) {
            hasFallen |= button && button->Object().IsActiveSelf();
            isSeen |= button && button->Object().IsActive();
        }
    }
    EXPECT_FALSE(hasFallen) << "A tile that the magnet took fell in";
    EXPECT_FALSE(isSeen) << "A tile that the magnet took before its fall showed on its way";
    UntilBoardReady(*this);
    ExpectViewsEqualRules();
    // Fifteen tiles less the three that the magnet took.
    EXPECT_EQ(BoardTiles(*this).size(), 12);
}

TEST_F(BoostersJourney, TheMagnetPullsCoveredTilesAndHoldsTheNextBoardBack)
{
    // Two of the three As lie under Bs on layer 1, so only the A at 6, 9 can be picked. The magnet
    // must then complete the set from the two covered ones, which leaves BBB on the board and
    // nothing in the hand.
    Play(7,
        {MapOf({Tile(0, 4, 4), Tile(1, 4, 5, 1), Tile(0, 8, 4), Tile(1, 8, 5, 1), Tile(0, 6, 9), Tile(1, 10, 9)}),
            FlatMap("AAABBBCCCDDD")});
    int longPulses = 0;
    Vibrator::Current().Pulsed.Subscribe(
        this, [&](const std::string&, int length) { longPulses += length == Vibrator::ClassicMilliseconds; });
    Pick("A");
    Tap("magnet");
    EXPECT_EQ(Letters(BoardTiles(*this)) + "|" + Hand(), "BBB|");
    ExpectViewsEqualRules();

    Tap("magnet");
    Wait(0.6);
    // Taking BBB clears the first board. The rules already hold the twelve tiles of the second
    // while the magnet still runs, but only three tile views may be found until it ends.
    EXPECT_TRUE(Resolve<BoosterMagnet::IBoosterMagnetSystem>().MagnetInProgress());
    EXPECT_EQ(BoardTiles(*this).size(), 12);
    EXPECT_EQ(FindAll("tile").size(), 3);
    UntilBoardReady(*this);
    ExpectViewsEqualRules();

    Pick("ABBC");
    // The hand holds ABBC. The revive takes both Bs and the C out of it, so with the D picked
    // during the effect it reads AD.
    Resolve<BoosterMagnet::IBoosterMagnetService>().UseMagnetRevive();
    EXPECT_FALSE(Resolve<BoosterMagnet::IBoosterMagnetSystem>().MagnetInProgress());
    Until("broomEffect");
    Pick("D");
    ExpectViewsEqualRules();
    EXPECT_EQ(Hand(), "AD");
    EXPECT_EQ(longPulses, 4) << "One for each magnet, two for the broom";
}

TEST_F(BoostersJourney, LeavingInTheMiddleOfTheAnimationsLeavesNothingWaiting)
{
    Play(7, {FlatMap("AAABBBCCCDDDEEE")});
    Pick("A");
    for (const char* button : {"undo", "magnet", "shuffle"})
        Tap(button);
    // Guards the case itself: if the game were already idle, destroying the view would prove
    // nothing. Afterwards neither the rules, the magnet nor a routine may still wait for an
    // animation whose view is gone.
    ASSERT_TRUE(Resolve<IMahjongService>().IsBusy());
    Find("gameView").Destroy();
    Frames(2);

    EXPECT_FALSE(Resolve<IMahjongService>().IsBusy());
    EXPECT_FALSE(Resolve<BoosterMagnet::IBoosterMagnetSystem>().MagnetInProgress());
    EXPECT_FALSE(Resolve<GameVisualRoutines::IGameVisualRoutinesService>().IsAnyRoutineRunning());
}

TEST_F(BoostersJourney, AnEffectThatFailsToLoadCostsOnlyTheEffect)
{
    Play(7, {FlatMap("AAABBBCCCDDDEEE")});
    // Replaces each effect with a bare item, which makes its load fail. The first path becomes
    // Features/Boosters/BoosterUndo/Prefabs/UndoBooster.qml, and its error names UndoBooster.
    for (const char* effect : {"Undo/Prefabs/UndoBooster", "Shuffle/Prefabs/Shuffle", "Magnet/Prefabs/MagnetBooster"})
        Resources::Override(Format("Features/Boosters/Booster{0}.qml", effect), "import QtQuick\nItem {}");

    Pick("A");
    for (const auto& [button, name] : {std::pair{"undo", "Undo"}, {"shuffle", "Shuffle"}, {"magnet", "Magnet"}}) {
        m_Log.ExpectError(Format("Failed to load {0}Booster", name));
        Tap(button);
        ExpectViewsEqualRules();
    }

    // The boosters still did their work: the undo returns the picked A for fifteen tiles, the
    // shuffle keeps the number, and the magnet takes three.
    EXPECT_EQ(BoardTiles(*this).size(), 12);
    EXPECT_FALSE(Resolve<BoosterMagnet::IBoosterMagnetSystem>().MagnetInProgress());
}

TEST_F(BoostersJourney, TheMagnetReachesIntoABox)
{
    const DominoPtr box = BoxTile(8, 8, 0, {Tile(0, 8, 11)}, "BABA");
    Play(7, {MapOf({box, Tile(1, 8, 11), Tile(0, 4, 4)})});
    Pick("A");

    // The A in the hand needs two more, and both are inside the box: BABA without its As leaves
    // BB.
    Tap("magnet");
    EXPECT_EQ(FindAll("tile").size(), 5);
    EXPECT_EQ(Hand(), "");
    EXPECT_EQ(Letters(TileAt(*this, 8, 8)->BoxTileExtension->Dominoes()), "BB");
    ExpectViewsEqualRules();
}

TEST_F(BoostersJourney, ShortOfCoinsABoosterOpensTheShopAndIsThenOfferedForAnAdvertisement)
{
    Play(7, {FlatMap("AAABBBCCCDDD")});
    Option("Magnet", "0");
    Option("Coins", "79");
    UntilAdReady(*this, "get_booster");

    Tap("magnet");
    Tap("shop > close");
    UntilGone("shop");
    Until("magnet > forAd");
    Snap("boosters-for-ad.png");
    // Closing the shop must not use the booster, so all twelve tiles are still there. Only the
    // watched advertisement brings the board to nine, with the 79 coins untouched.
    EXPECT_EQ(BoardTiles(*this).size(), 12);

    Wait(1);
    Tap("magnet");
    WatchAd(*this);
    EXPECT_EQ(BoardTiles(*this).size(), 9);
    EXPECT_EQ(Coins(), 79);
    ExpectViewsEqualRules();
}

TEST_F(BoostersJourney, TheLastEighthSlotSavesTheGameAndLocks)
{
    Play(9, {FlatMap("AAABBBCCCDDD")});
    Option("Eight Cell", "1");
    EXPECT_EQ(TextOf("eightCell > count"), "1");
    // Seven picks fill the hand with AABBCCD and no set. The eighth slot takes one more A, which
    // completes the As and leaves BBCCD. That spends the only one in stock, so the lock appears.
    Pick("AABBCCDA");
    EXPECT_EQ(Hand(), "BBCCD");

    Until("eightCell > lock");
    Tap("eightCell");
    Until("boosterHint");
    Snap("boosters-eighth-slot.png");
    Option("Eight Cell", "2");
    Tap("closeHint");
    UntilGone("boosterHint");
    EXPECT_FALSE(Sees("eightCell > lock"));
}

TEST_F(BoostersJourney, AnAdvertisementOpensAChestAndAnotherTheRest)
{
    // Each list has a single entry, so nothing is left to chance: the picked chest always holds
    // two magnets and the others 15 coins each. Two attempts allow one round for each choice
    // below.
    Config("BoosterAds", R"({"MinLevel": 8, "TotalLevelsCount": 100, "Levels": [{"Difficulties": [{
        "AttemptsPerLevel": 2, "CollectAllBtnChance": 1,
        "RewardsFirstChests": [{"Weight": 1, "Rewards": {"Magnet": 2}}],
        "RewardsSecondChests": [{"Weight": 1, "Rewards": {"Coins": 15}}]}]}]})");
    StartAtLevel(*this, 9);
    UntilBoardReady(*this);
    const auto coins = Coins();

    for (const std::string choice : {"takeChest", "takeAll"}) {
        UntilAdReady(*this, "ads_game_collect");
        Tap("adChest");
        WatchAd(*this);
        UntilAdReady(*this, "ads_game_collect_all");
        const std::string magnets = TextOf("magnet > count");
        Tap("chest2");
        Until(choice);
        EXPECT_EQ(TextOf("chest2"), "×2");
        EXPECT_EQ(TextOf("chest0"), "15");
        Wait(1);
        EXPECT_EQ(TextOf("magnet > count"), magnets) << "The pick is paid, and shown when it has flown";
        Tap(choice);
        if (choice == "takeAll")
            WatchAd(*this);
        Until([this] { return CanTap("adChest"); });
    }
    // Both rounds pay the picked chest, so a stock of 3 grows by 2 twice. Only the second round
    // pays the other two chests, 15 coins each, which makes 30.
    EXPECT_EQ(TextOf("magnet > count"), "7");
    EXPECT_EQ(Coins(), coins + 30);

    Tap("adChest");
    Until("No more chests on this level. Come back on the next!");
    Snap("boosters-no-more-chests.png");
    EXPECT_FALSE(SeesAd(*this));
}

TEST_F(BoostersJourney, TheChestSaysWhyNoAdvertisementComes)
{
    StartAtLevel(*this, 9);
    UntilAdReady(*this, "ads_game_collect");
    // Set once an advertisement is ready, so that one still plays. Closing it early earns no
    // chest, and the next load fails, which leads to the first message; going offline leads to the
    // second.
    AdMediation(*this).FailLoads = true;
    Tap("adChest");
    CloseAdEarly(*this);
    Wait(3);

    Use("adChest");
    EXPECT_TRUE(Sees("No video is ready. Try again in a moment."));
    Tap("closeHint");

    SetOnline(false);
    Wait(3);
    Use("adChest");
    EXPECT_TRUE(Sees("Go online to open the chests."));
    EXPECT_EQ(FindAll("boosterHint").size(), 1);
    EXPECT_FALSE(Sees("adChests"));
}

TEST_F(BoostersJourney, AGiftComesOnceAndCountsWhenItLands)
{
    // Both conditions must hold, so level 7 gets no gift although an entry lists it. Level 8 is in
    // two entries and the first one wins: undo goes from 5 to 7, while the shuffles stay at 3
    // instead of gaining 9.
    Config("BoosterGiftPopupRewards", R"({"AvailabilityConditions": ["[level;>=;7]", "[level;>=;8]"],
        "LevelsWithRewards": [{"Levels": [7, 8], "Rewards": {"Undo": 2, "Magnet": 1}},
                              {"Levels": [8], "Rewards": {"Shuffle": 9}},
                              {"Levels": [9], "Rewards": {"Coins": 1, "Undo": 1, "Magnet": 1, "Shuffle": 1, "EightCell": 1}}]})");
    StartAtLevel(*this, 7);
    UntilBoardReady(*this);
    Wait(1);
    EXPECT_FALSE(Sees("boosterGift"));

    Option("Current Level", "8");
    Resolve<IMahjongGameSystem>().RequestNewGameViewCreation();
    Until("×1");
    Snap("boosters-gift.png");
    EXPECT_EQ(TextOf("undo > count"), "5");
    Tap("claimGift");
    UntilGone("boosterGift");
    Wait(3);
    EXPECT_EQ(TextOf("undo > count"), "7");

    Kill();
    Start();
    UntilBoardReady(*this);
    Wait(1);
    EXPECT_FALSE(Sees("boosterGift"));
    EXPECT_EQ(Resolve<BoosterUndo::IBoosterUndoService>().UndoCount(), 7);
    EXPECT_EQ(Resolve<BoosterShuffle::IBoosterShuffleService>().ShuffleCount(), 3);

    // The gift of level 9 has five rewards where four are supported. The error is announced before
    // the step that logs it, and the gift can still be claimed.
    m_Log.ExpectError("Passed rewards amount is greater than supported: 4. Receiving: 5");
    Option("Current Level", "9");
    Resolve<IMahjongGameSystem>().RequestNewGameViewCreation();
    Tap("claimGift");
    UntilGone("boosterGift");
    Wait(3);
    EXPECT_EQ(TextOf("eightCell > count"), "4");
}

} // namespace
} // namespace Testing
