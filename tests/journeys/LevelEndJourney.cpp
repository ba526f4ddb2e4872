/*
 * Taps at random through the popups that end a level and checks that a win, a loss or a revive
 * counts only once. The wild tests put a known map in place, note the coins, end the level and let
 * the tapper loose on a list of buttons. They then compare the number of starts it returns with
 * whether the board is showing, and the wallet with the noted amount. Two further tests cover a
 * skipped coin animation and the advertisements around each end of a level.
 */
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "journeys/WildTaps.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/LosePlay.h"
#include "support/SpecialTiles.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features;

/// What all the popups at the end of a level have in common.
class LevelEndJourney : public Journey {
protected:
    // Fourteen different letters, repeated three times, give 42 tiles. No letter comes back within
    // the first fourteen, so the hand can fill up without a match and the level can be lost.
    void PlayWideBoard() { PlayMaps(*this, {FlatMap("ABCDEFGHIJKLMNABCDEFGHIJKLMNABCDEFGHIJKLMN")}); }

    CurrencyCoins::ICurrencyCoinsService& Wallet() const { return Resolve<CurrencyCoins::ICurrencyCoinsService>(); }
    std::int64_t Coins() const { return Wallet().CoinsAmount(); }
    int Level() const { return Resolve<UserProgress::IUserProgressService>().GetLevel(); }
    bool HasPopups() const { return Resolve<Kestrel::Platform::PopupManager::IPopupManager>().HasPopups(); }

    WildTaps m_Taps{*this};
};

TEST_F(LevelEndJourney, WildTappingThroughAWinPaysOnceAndLeavesByOneWay)
{
    // The leagues' countdown, the win that opens them, and one with both buttons.
    StartAtLevel(*this, 9);
    for (int level = 9; level <= 11; ++level) {
        SCOPED_TRACE(level);
        PlayMaps(*this, {FlatMap("AAA")});
        WinLevel(*this);
        // Noted after the win, so the reward is already included and any further payment caused by
        // the taps shows up as a difference.
        const auto paid = Coins();
        Until([&] { return HasPopups(); });

        const int starts = m_Taps.Through({"winPopup"}, {"nextLevel", "winLobby", "exitLevel"});

        // Going on to the next level is one start and shows the board; leaving for the lobby is
        // none. Any other pairing means that two ways out were taken.
        EXPECT_EQ(starts, Sees("gameView") ? 1 : 0);
        EXPECT_EQ(Level(), level + 1);
        EXPECT_EQ(Coins(), paid);
        EXPECT_EQ(TextOf("coins"), ToText(paid, "#,##"));
    }
}

TEST_F(LevelEndJourney, WildTappingThroughALossChargesOnceOrStartsOnce)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    // Enough for several revives, so a double charge would show as 200 coins instead of being
    // refused for lack of money.
    Wallet().AddCoins("test", 1000);
    const auto coins = Coins();

    PlayWideBoard();
    LoseLevel(*this);
    // No start is expected here: a revive carries on with the same level, and its price of 100 is
    // taken once however often the button is hit.
    EXPECT_EQ(m_Taps.Through({"HandOverflowPopup"}, {"revive", "revive", "giveUp", "exitLevel"}), 0);
    EXPECT_EQ(Coins(), coins - 100);

    LoseLevel(*this);
    // This time the revive is spared, so the wallet has to stay at the amount left by the first
    // loss, whether the player restarts or closes the popup.
    const int starts = m_Taps.Through({"HandOverflowPopup", "RestartPopup"}, {"giveUp", "restart", "close"}, "revive");
    EXPECT_EQ(starts, Sees("gameView") ? 1 : 0);
    EXPECT_EQ(Coins(), coins - 100);

    PlayWideBoard();
    // The order matters. With "giveUp" spared the player can only play on, which keeps the board
    // for the second pass; with "playOn" spared the level is left for good.
    for (const auto* spared : {"giveUp", "playOn"}) {
        Tap("exitLevel");
        Until("ExitPopup");
        EXPECT_EQ(m_Taps.Through({"ExitPopup"}, {"giveUp", "playOn"}, spared), 0) << spared;
    }
}

TEST_F(LevelEndJourney, WildTappingThroughAnAdReviveRevivesOnceAndLeavesTheCoinsAsTheyWere)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    int revives = 0;
    // The handler writes to the counter by reference. The listener is declared after the counter,
    // so it is destroyed first when the test ends.
    const auto listener = std::make_unique<Owner>();
    Resolve<BoosterMagnet::IBoosterMagnetService>().OnMagnetUsed.Subscribe(
        listener.get(), [&](const auto&, const auto&, bool isRevive) { revives += isRevive ? 1 : 0; });
    // The price stays set although the advertisement is offered, so a revive that was wrongly paid
    // with coins would change the wallet.
    Config("MahjongGameInterruption", R"({"ReviveCoinsPrice": 100, "SettingsSets": [{"AlwaysActivateForAds": true}]})");
    const auto coins = Coins();

    PlayWideBoard();
    // The advertisement has to be ready before the level is lost, as the test then waits for the
    // popup to offer it.
    UntilAdReady(*this, "get_continue");
    LoseLevel(*this);
    Until("reviveAd");
    Snap("lose-revive-ad.png");
    // The advertisement runs to its end, unless the player gives up first.
    const int starts = m_Taps.Through({"HandOverflowPopup", "sampleAd", "adSheet", "RestartPopup"},
        {"revive", "revive", "closeAdSheet", "restart"}, "closeAd");

    EXPECT_LE(revives, 1);
    const auto uses = Resolve<MahjongGameInterruptionPopup::IMahjongGameInterruptionService>().GetContinueCount(
        "Classic", "HandOverflow", "12");
    // A missing count stands for no revive. The service's own count has to agree with the number
    // of events heard.
    EXPECT_EQ(uses.value_or(0), revives);
    // Three endings are possible: revived (1 + 0) or restarted (0 + 1) with the board showing, or
    // left (0 + 0) without it. A sum of 2 would mean that the player was revived and also
    // restarted.
    EXPECT_EQ(revives + starts, Sees("gameView") ? 1 : 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TextOf("coins"), ToText(coins, "#,##"));
}

TEST_F(LevelEndJourney, ASkippedGoldBagStillReachesThePanel)
{
    StartAtLevel(*this, 8);
    const auto before = Coins();
    PlayMaps(*this, {MapOf({GoldTile(4, 4), GoldTile(6, 4), GoldTile(8, 4)})});
    WinLevel(*this);

    Until("goldBag");
    Snap("win-gold-bag.png");
    const SceneObject bag = Find("goldBag");
    // A tap away from the buttons skips the animation. The short limit on the next line proves the
    // skip, since the button has to come within 0.3 seconds.
    TapAt({30, 300});
    Until("nextLevel", 0.3);

    EXPECT_EQ(bag->scale(), 0);
    Wait(0.6);
    // The panel shows what this win brought, not the whole wallet, hence the difference from the
    // amount before it.
    EXPECT_EQ(TextOf("winCoins"), ToText(Coins() - before));
}

TEST_F(LevelEndJourney, EachEndOfALevelAsksForItsInterstitial)
{
    // Closes the advertisement that is showing, checks that the latest one was started for the
    // given place, and waits until that place is ready again before the journey goes on.
    const auto expectAd = [&](const std::string& place) {
        CloseAdEarly(*this);
        EXPECT_EQ(Analytics("ad_display_started").back().at("ad_display_trigger"), place);
        UntilAdReady(*this, place);
    };
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);
    // One ad unit serves all five places, so the place recorded in the analytics is what tells the
    // advertisements apart.
    Config("AdsConfig", R"({"AdUnits": [{"Key": "i", "AndroidAdUnit": "other"}], "Placements": [
        {"PlaceId": "round_compl_before_defeat", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_after_defeat", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_settings_exit", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_before_win", "AdUnitsKeys": ["i"]},
        {"PlaceId": "round_compl_after_win", "AdUnitsKeys": ["i"]}]})");
    PlayWideBoard();
    UntilAdReady(*this, "round_compl_before_defeat");

    // The advertisement before the defeat comes as soon as the hand is full, and the one after it
    // only once the player has given up. The same split between before and after is checked for
    // the win below.
    FillHand(*this);
    expectAd("round_compl_before_defeat");
    GiveUp(*this);
    expectAd("round_compl_after_defeat");
    TryAgain(*this);

    Tap("exitLevel");
    GiveUp(*this);
    expectAd("round_compl_settings_exit");
    UntilLobbyReady(*this);

    PlayMaps(*this, {FlatMap("AAA")});
    WinLevel(*this);
    expectAd("round_compl_before_win");
    Tap("nextLevel");
    expectAd("round_compl_after_win");
    UntilBoardReady(*this);
}

} // namespace
} // namespace Testing
