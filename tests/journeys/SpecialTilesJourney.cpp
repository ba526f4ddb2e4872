/*
 * Plays small boards made for the purpose, with boxes, secret, swap, bomb and gold tiles on them,
 * through taps on the running game. A test deals its boards with Play, taps tiles by their place,
 * lets the game's clock run, and then reads the scene, the hand and the services.
 * CheckViewsEqualRules closes many of the steps by holding the tiles on screen against the rules'
 * own state. The waits belong to the checks: many look at a moment in the middle of an animation,
 * so changing a duration can change what is tested.
 */
#include "engine/core/Resources.h"
#include "engine/device/audio/AudioMixer.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LosePlay.h"
#include "support/SpecialTiles.h"
#include "support/StorePlay.h"
#include "support/WinPlay.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Features;
using namespace Features::MahjongGame;

class SpecialTilesJourney : public Journey {
protected:
    // Starts level 8 only when nothing runs yet, so a test may launch and configure the game
    // first, or call this again in the middle of a board to replace it. Each list becomes one
    // board of the level, in the given order.
    void Play(const std::vector<DominoList>& boards)
    {
        if (!IsRunning())
            StartAtLevel(*this, 8);
        std::vector<MahjongDominoMap> maps;
        std::ranges::transform(boards, std::back_inserter(maps), MapOf);
        PlayMaps(*this, maps);
    }

    // Finds the tile anew at each call, since undo, swaps and shuffles change what lies at a
    // place. A tile lying on another needs its layer, as the default is the bottom one.
    void Pick(int x, int y, int layer = 0) { TapTile(*this, TileAt(*this, x, y, layer)); }
    IMahjongService& Board() { return Resolve<IMahjongService>(); }
    CurrencyCoins::ICurrencyCoinsService& Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>(); }

    // The place must hold a bomb that is still on the board: the tile and its extension are both
    // dereferenced unchecked.
    float TimeLeftAt(int x, int y)
    {
        return TileAt(*this, x, y)->TryGetExtension<MahjongGameBombTile::BombTileFeatureExtension>()->TimeLeft;
    }

    // A step that is fading out counts as lit until it passes half opacity, so let the fade end
    // before counting.
    std::ptrdiff_t LitGoldSteps()
    {
        return std::ranges::count_if(
            FindAll("goldStep"), [](const SceneObject& step) { return step->opacity() > 0.5; });
    }
};

TEST_F(SpecialTilesJourney, TwoBoxesKeepTheBoardBusyUntilBothHaveReleased)
{
    Play({{BoxTile(4, 4, 0, {Tile(0, 4, 8)}, "AA"), BoxTile(6, 4, 0, {Tile(0, 6, 8), Tile(0, 8, 8)}, "BB"),
              Tile(0, 5, 4, 1), Tile(1, 10, 8)},
        FlatMap("AAABBB").Dominoes});
    EXPECT_EQ(TextOf("levelProgress"), "0%");
    EXPECT_EQ(FindAll("subLevelMark").size(), 1);
    EXPECT_FALSE(Sees("goldBar"));

    Pick(5, 4, 1);
    Until([this] { return !Board().IsBusy(); });
    // This tile starts inside the second box, so its button shows that the board stayed busy until
    // that box had released too.
    EXPECT_TRUE(BoardView()->FindButton(TileAt(*this, 8, 8)));
    Wait(0.6);
    CheckViewsEqualRules(*this);

    for (const int x : {4, 4, 6, 8, 10})
        Pick(x, 8);
    UntilBoardReady(*this);
    // The level has two boards and one is cleared: 1 of 2 is 50%.
    EXPECT_EQ(TextOf("levelProgress"), "50%");
}

TEST_F(SpecialTilesJourney, ATappedBoxShakesAndSaysNo)
{
    Play({{BoxTile(4, 4, 0, {Tile(0, 8, 8)}, "A"), Tile(0, 10, 8), Tile(0, 12, 8)}});
    const SceneObject box = Find("boxFace");
    const double restingX = box.WorldPosition().x();

    Tap(BoardView()->FindButton(TileAt(*this, 4, 4))->Object());
    Wait(0.08);
    // The first wait is short enough to catch the box in mid-shake. Afterwards it must stand
    // exactly where it was, so the comparison below allows no tolerance.
    EXPECT_NE(box.WorldPosition().x(), restingX);
    EXPECT_THAT(AudioMixer::Current().PlayingClips(), testing::Contains("Denied"));
    Wait(0.5);
    EXPECT_EQ(box.WorldPosition().x(), restingX);
    EXPECT_TRUE(HandTiles(*this).empty());
    EXPECT_TRUE(TileAt(*this, 4, 4));
}

TEST_F(SpecialTilesJourney, TilesOutOfABoxLandOnTheirPlacesInAWindowResizedWhileTheyFly)
{
    Play({{BoxTile(4, 4, 0, {Tile(0, 4, 8), Tile(0, 6, 8)}, "AA"), Tile(0, 5, 4, 1), Tile(1, 10, 8)}});
    Pick(5, 4, 1);
    Until([this] { return BoardView()->FindButton(TileAt(*this, 4, 8)) != nullptr; });
    // The first released tile has its button while the release still runs, so the resize comes
    // while places worked out for the old window are in use.
    Resize(750, 1000);
    Until([this] { return !Board().IsBusy(); });
    Wait(0.6);
    CheckViewsEqualRules(*this);
}

TEST_F(SpecialTilesJourney, ABoxThatAShuffleOpensOutlastsItAndARestartEndsItsRelease)
{
    const DominoList board{
        BoxTile(4, 4, 0, {Tile(0, 4, 8)}, "AA"), BoxTile(6, 4, 0, {Tile(0, 6, 8)}, "BBB"), Tile(0, 10, 8)};
    auto shuffle = [this] { Resolve<BoosterShuffle::IBoosterShuffleService>().UseShuffle(); };

    Play({board});
    shuffle();
    Wait(1.2);
    // No tile was picked, so it is the shuffle that set off the release, and the board must stay
    // busy for as long as that lasts.
    EXPECT_TRUE(Board().IsBusy());
    UntilBoardReady(*this);
    Wait(0.6);
    CheckViewsEqualRules(*this);

    Play({board});
    shuffle();
    // Replaces the board while the release is under way. The wait after it gives any leftover step
    // the time to disturb the new board, which the check would then show.
    Play({FlatMap("AAABBB").Dominoes});
    Wait(2);
    CheckViewsEqualRules(*this);
}

TEST_F(SpecialTilesJourney, ASecretTileShowsItsFaceBeforeItsSetClears)
{
    // The seventh tile, the only one of face 2, keeps the board from being finished when both sets
    // of three have cleared.
    Play({{Tile(0, 4, 4), Tile(0, 6, 4), SecretTile(0, 8, 4), Tile(1, 4, 8), SecretTile(1, 6, 8), Tile(1, 8, 8),
        Tile(2, 10, 8)}});
    EXPECT_EQ(FindAll("secretCover").size(), 2);

    for (const int x : {4, 6, 8})
        Pick(x, 4);
    Wait(1.3);
    // The full set is still in the hand at 1.3 s and gone half a second later: the reveal holds
    // the clearing back.
    EXPECT_EQ(HandView()->DominoesInHand().size(), 3);
    Wait(0.5);
    EXPECT_EQ(HandView()->DominoesInHand().size(), 0);

    // Kept from before the magnet takes the tile, because its place on the board no longer leads
    // to it afterwards.
    const DominoPtr pulled = TileAt(*this, 6, 8);
    Pick(4, 8);
    Tap("magnet");
    Wait(0.3);
    EXPECT_TRUE(pulled->FeatureExtensions.empty());
    Wait(3);
    EXPECT_FALSE(Resolve<IMahjongGameSystem>().IsGameHandFirePaused());
}

TEST_F(SpecialTilesJourney, ASwapTileTradesPlacesAndAnUndoTradesThemBack)
{
    Play({{Tile(0, 4, 4), SwapTile(8, 8, 1), Tile(1, 8, 8), SwapTile(12, 8)}});
    Pick(4, 4);
    Pick(8, 8, 1);
    Wait(1);
    // The tile picked first, from 4, 4, waits in the hand and is what the swap tile trades with; a
    // normal tile now lies on the upper layer.
    EXPECT_EQ(TileAt(*this, 8, 8, 1)->Type, "Normal");
    CheckViewsEqualRules(*this);

    Tap("undo");
    Wait(1.5);
    EXPECT_EQ(TileAt(*this, 8, 8, 1)->Type, "SwapTile");
    CheckViewsEqualRules(*this);
}

TEST_F(SpecialTilesJourney, ASwapWhileTheNextBoardSlidesInLandsOnItsPlace)
{
    Play({{Tile(0, 4, 4), Tile(0, 6, 4), Tile(0, 8, 4)},
        {Tile(1, 4, 4), Tile(1, 6, 4), SwapTile(8, 4), Tile(1, 10, 4)}});
    for (const int x : {4, 6, 8})
        Pick(x, 4);

    // As a quick player does: on the board that is still sliding in, where each tile is at that moment.
    const auto board = [] { return BoardView()->BoardHolder().WorldPosition().x(); };
    Until([&] { return BoardTiles(*this).size() == 4 && board() < 800; });
    TapAt(BoardView()->FindButton(TileAt(*this, 4, 4))->Object().WorldPosition());
    Frames(3);
    TapAt(BoardView()->FindButton(TileAt(*this, 8, 4))->Object().WorldPosition());
    // Proves that both taps came while the board was still sliding. Had it arrived already, the
    // rest would pass without testing anything.
    ASSERT_GT(board(), 560);
    Wait(2);
    EXPECT_EQ(TileAt(*this, 8, 4)->Type, "Normal");
    CheckViewsEqualRules(*this);
}

TEST_F(SpecialTilesJourney, TheHeadStartComesWithEveryBoard)
{
    // The game must be running before its configuration is changed, and Play then finds it running
    // and only deals the boards.
    StartAtLevel(*this, 8);
    Config("MahjongGameCollectTopLayer", R"({"MaxToCollect": 2, "Levels": [8]})");
    const DominoList board{Tile(0, 4, 4), Tile(0, 4, 4, 1), Tile(0, 6, 4, 1)};
    Play({board, board});
    for (int played = 0; played < 2; ++played) {
        UntilBoardReady(*this);
        Wait(1.5);
        EXPECT_EQ(HandTiles(*this).size(), 2);
        CheckViewsEqualRules(*this);
        // The two tiles of the upper layer are in the hand already, so this third of the same face
        // completes the set and brings the next board.
        Pick(4, 4);
    }
}

TEST_F(SpecialTilesJourney, ABombCountsOnlyDuringPlayExplodesAndIsPaidOff)
{
    Play({{BombTile(6, 4, 4), BombTile(30, 8, 4), Tile(0, 8, 4, 1), BombTile(30, 12, 4)}});
    Wait(1.5);
    EXPECT_LT(TimeLeftAt(4, 4), 5.5);
    // The tile on top of this bomb keeps its countdown from starting, hence exactly 30.
    EXPECT_EQ(TimeLeftAt(8, 4), 30);

    auto& popups = Resolve<Kestrel::Platform::PopupManager::IPopupManager>();
    popups.ShowPopup("Lives/MainPopup", Kestrel::Platform::PopupManager::ShowParams::Silent("Game"));
    Frames(2);
    const float frozen = TimeLeftAt(4, 4);
    // Longer than the bomb has left, which is under 5.5 s, so a countdown running behind the popup
    // would have blown it up.
    Wait(10);
    EXPECT_EQ(TimeLeftAt(4, 4), frozen);
    Tap("LivesPopup > close");

    Until("blast");
    Until("BombPopup");
    ASSERT_EQ(Analytics("sublevel_out_of_time").size(), 1);
    EXPECT_THAT(Analytics("sublevel_out_of_time").front().at("sub_lvl_result"), testing::HasSubstr(R"("res": 3)"));

    Coins().TryChargeCoins("test", Coins().CoinsAmount() - 250);
    Tap("disarm");
    // A second tap right after the first must not charge again: 250 coins less one price of 100
    // leaves 150, where two would leave 50.
    TapAt(Find("disarm").WorldPosition());
    UntilGone("BombPopup");
    EXPECT_EQ(Coins().CoinsAmount(), 150);

    Pick(8, 4, 1);
    const float defused = TimeLeftAt(12, 4);
    Wait(2);
    // The payment also stopped this bomb, which had been counting. The covered one was not
    // stopped: freed by the pick above, it goes from 30 to 28 in two seconds.
    EXPECT_NEAR(TimeLeftAt(12, 4), defused, 0.1);
    EXPECT_NEAR(TimeLeftAt(8, 4), 28, 0.1);
}

TEST_F(SpecialTilesJourney, CoinsForABombAreBoughtInTheShopOverItsPopup)
{
    Play({{BombTile(1, 4, 4), BombTile(1, 6, 4), BombTile(1, 8, 4)}});
    // Leaves no coins at all, so that the tap on the button leads to the shop instead of paying.
    Coins().TryChargeCoins("test", Coins().CoinsAmount());
    Tap("disarm");
    Tap("coins_1 > buy");
    EXPECT_EQ(Analytics("payment_popup_opened").back().at("popup_game_place"), "continue");
    ConfirmPurchase(*this);
    Tap("collect");

    Tap("disarm");
    UntilGone("BombPopup");
    EXPECT_EQ(Coins().CoinsAmount(), 400);
}

TEST_F(SpecialTilesJourney, GivingUpAfterABlastOffersARestart)
{
    Play({{BombTile(1, 4, 4), BombTile(1, 6, 4), BombTile(1, 8, 4)}});
    Until("BombPopup");
    GiveUp(*this);
    TryAgain(*this);

    EXPECT_FALSE(Board().IsGameStopped());
    EXPECT_FALSE(Sees("BombPopup"));
}

TEST_F(SpecialTilesJourney, ABombWaitsBehindAnAdvertisementAndInTheBackground)
{
    Play({{BombTile(4, 4, 4), BombTile(30, 6, 4), BombTile(30, 8, 4)}});
    UntilAdReady(*this, "get_booster");
    const float before = TimeLeftAt(4, 4);
    Resolve<Kestrel::Template::Advertising::IAdvertisingService>().ShowPlace("get_booster", [](auto, auto) {});
    WatchAd(*this);
    Background();
    Wait(2);
    Foreground();
    // The two seconds in the background alone would exceed the tolerance of 0.2 if the bomb
    // counted through them.
    EXPECT_NEAR(TimeLeftAt(4, 4), before, 0.2);
    Until("BombPopup");
}

TEST_F(SpecialTilesJourney, MatchingABombBetweenItsBlastAndItsPopupResumesTheBoard)
{
    Play({{BombTile(3, 4, 4), BombTile(30, 6, 4), BombTile(30, 8, 4), Tile(0, 10, 4)}});
    Pick(6, 4);
    Pick(8, 4);
    Until("blast");
    // Completes the set of three with the bomb that has just blown up, before its popup opens. The
    // plain tile left over keeps the board unfinished.
    Pick(4, 4);
    Wait(3);

    EXPECT_FALSE(Sees("BombPopup"));
    EXPECT_FALSE(Board().IsGameStopped());
}

TEST_F(SpecialTilesJourney, ABombThatIsPickedAndUndoneCountsOnAndExplodes)
{
    Play({{BombTile(4, 4, 4), BombTile(30, 6, 4), BombTile(30, 8, 4), Tile(0, 10, 4)}});
    Pick(4, 4);
    Wait(1);
    Tap("undo");
    Wait(1);
    CheckViewsEqualRules(*this);
    EXPECT_FALSE(TileAt(*this, 4, 4)->TryGetExtension<MahjongGameBombTile::BombTileFeatureExtension>()->BombDisarmed);
    Until("BombPopup");
}

TEST_F(SpecialTilesJourney, GoldTilesCountDownFillTheBarAndPayTheirBag)
{
    Play({{GoldTile(4, 4), GoldTile(6, 4), GoldTile(8, 4), Tile(0, 4, 8), Tile(0, 6, 8), Tile(0, 8, 8)}});
    EXPECT_EQ(LitGoldSteps(), 12);
    Pick(4, 8);
    Wait(1.1);
    // One tap on a plain tile costs three of the twelve steps, so the second tap leaves six and
    // the undos climb back through 9 to 12.
    EXPECT_EQ(LitGoldSteps(), 9);
    Pick(6, 8);
    // Each undo gives back the steps that its tap cost.
    for (const int steps : {9, 12}) {
        Tap("undo");
        Wait(1.1);
        EXPECT_EQ(LitGoldSteps(), steps);
    }

    Pick(4, 4);
    Pick(6, 4);
    // The slots fill after the tiles have been taken, not at the tap, so none shows yet.
    EXPECT_FALSE(Sees("goldSlotFilled"));
    Wait(1);
    EXPECT_EQ(FindAll("goldSlotFilled").size(), 2);
    EXPECT_TRUE(Sees("goldSmallBagReached"));

    Pick(8, 4);
    Until("goldBigBagReached");
    EXPECT_FALSE(Sees("goldSmallBagReached"));

    WinLevel(*this);
    Until("goldBag");
    EXPECT_EQ(Resolve<GoldDominoesChest::IGoldDominoesChestService>().LastCollectedRewards()->front()->Amount, 25);
    Until([this] { return Sees("winGain") && TextOf("winGain") == "+25"; });
    GoToNextLevel(*this);
    EXPECT_FALSE(Sees("goldSlotFilled"));
}

TEST_F(SpecialTilesJourney, GoldWithoutAPictureOrABarStillCounts)
{
    Launch();
    // Empties the graphics configuration before the gold board is dealt, so the tiles find no
    // picture and no bar, while the progress still counts.
    Resources::Override("GoldDominoesChest/GraphicsProviderInternalConfig.json", "{}");
    UntilBoardReady(*this);
    Play({{GoldTile(4, 4), GoldTile(6, 4), Tile(0, 8, 4)}});
    EXPECT_FALSE(Sees("goldIcon"));
    EXPECT_FALSE(Sees("goldBar"));

    Pick(4, 4);
    Wait(1);
    EXPECT_EQ(Resolve<GoldDominoesChest::IGoldDominoesChestService>().CurrentGoldProgress(), 1);
}

} // namespace
} // namespace Testing
