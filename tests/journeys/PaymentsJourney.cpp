/*
 * Checks that a purchase pays exactly what it should, however the store behaves and whenever the
 * game dies. Purchases run through a simulated store whose faults the tests set, and the outcome
 * is read from the player's coins, the analytics events and the log. The crash tests either kill
 * the game a growing number of frames after the confirmation or replay it from a copy of the disk
 * taken at each save. Other tests follow a subscription over several days, limited offers, the
 * removal of ads, and the testers' payment screen.
 */
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"

namespace Testing {
namespace {

constexpr double Day = 24 * 3600;

class PaymentsJourney : public Journey {
protected:
    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }

    // Confirms the store's dialog but doesn't check the outcome, because with a store fault set
    // the same steps end in a refusal or a later payment. Callers check what they expect.
    void Buy(const std::string& offer)
    {
        StartPurchase(*this, offer);
        ConfirmPurchase(*this);
    }

    /// Runs `deliver`, keeping the disk as a crash right after each save during it would leave it, with the store's
    /// ledger. Then the game starts from each of those disks in turn, and must come to the expected coins.
    void ExpectEachCrashToEndWith(std::int64_t expected, const std::function<void()>& deliver)
    {
        namespace fs = std::filesystem;
        const fs::path data = Options.Device.DataDir;
        const Files::TemporaryFolder disks;
        int saves = 0;
        auto& events = Kestrel::Platform::SerializableUserModel::UserModelEvents::Current();
        // The copy is made inside the save's own notification, so it holds the disk as it was at
        // that moment. The counter is raised first, which names the folders "1", "2" and so on,
        // matching the loop below.
        events.StorageKeyModified.Subscribe(this,
            [&](const auto&) { fs::copy(data, disks.Path() / std::to_string(++saves), fs::copy_options::recursive); });
        deliver();
        // The handler refers to local variables, so it must go before the function can return. The
        // ASSERT below returns at once when it fails, and the later starts must not add copies
        // either.
        events.StorageKeyModified.Unsubscribe(this);
        ASSERT_EQ(Coins(), expected);
        // The game has to be down before its data folder is replaced, or it could write its own
        // state over the copy.
        Quit();

        // With at least two saves, there is a disk on which the delivery had begun but was not
        // finished, which is the case worth testing.
        ASSERT_GT(saves, 1);
        // After the pending entry is gone, a delivery anew is known to be no purchase of the player's.
        m_Log.AllowError("Can't find product for: storeId = wayfarer.coins_1, virtualId = ,");
        for (int save = 1; save <= saves; ++save) {
            SCOPED_TRACE(Format("Died after save {0} of {1}", save, saves));
            // Copying merges into an existing folder, so files left by the previous round would
            // survive beside the older state unless the folder is removed first.
            fs::remove_all(data);
            fs::copy(disks.Path() / std::to_string(save), data, fs::copy_options::recursive);
            Start();
            UntilLobbyReady(*this);
            UntilStoreReady(*this);
            // Leaves time for a second delivery to arrive, which would otherwise come after the
            // check.
            Wait(1);
            EXPECT_EQ(Coins(), expected);
            Quit();
        }
    }

    /// The testers' screen, showing the game's product widgets.
    void OpenWidgets()
    {
        Option("Test payments");
        Tap("viewMode");
        Until("Handful of Coins");
    }
};

TEST_F(PaymentsJourney, APurchaseArrivesExactlyOnceWheneverTheGameDies)
{
    StartInLobby(*this);
    std::size_t purchases = 0;
    int restored = 0;
    bool diedAfterTheReward = false;
    // Each round lets one frame more pass before the kill, starting with none, until a round sees
    // the coins arrive first. Thus every frame between confirmation and reward gets its own kill.
    for (int frames = 0; !diedAfterTheReward; ++frames) {
        SCOPED_TRACE(Format("Killed {0} frames after the confirmation", frames));
        const std::int64_t expected = Coins() + 500;
        StartPurchase(*this, "coins_1");
        Tap("storeConfirm");
        Frames(frames);
        diedAfterTheReward = Coins() == expected;
        // Adds 1 for a round that died before the reward. If the coins first arrive after 5
        // frames, rounds 0 to 4 count and the total is 5.
        restored += !diedAfterTheReward;

        Kill();
        Start();
        Until([&] { return Coins() == expected; });
        // The first start restores the reward, and this second one shows that it isn't granted
        // again.
        Kill();
        Start();
        UntilLobbyReady(*this);
        Wait(1);
        ASSERT_EQ(Coins(), expected);
        ASSERT_EQ(Analytics("payment_completed").size(), ++purchases);
    }
    // Guards the test itself: if the reward came almost at once, hardly any kill would have fallen
    // between payment and delivery.
    EXPECT_GT(restored, 3);
}

TEST_F(PaymentsJourney, APurchaseArrivesExactlyOnceWhicheverSaveTheGameDiesAfter)
{
    StartInLobby(*this);
    const std::int64_t expected = Coins() + 500;
    StartPurchase(*this, "coins_1");
    // The purchase is started beforehand, so the recorded saves are those from the confirmation
    // on.
    ExpectEachCrashToEndWith(expected, [&] { ConfirmPurchase(*this); });
}

TEST_F(PaymentsJourney, APurchasePaidLaterArrivesExactlyOnceWhicheverSaveTheGameDiesAfter)
{
    StartInLobby(*this);
    const std::int64_t expected = Coins() + 500;
    // Under this fault the confirmation brings no coins yet. They arrive in the recorded part,
    // after an hour has been skipped and the lobby entered.
    SetStoreFault(StoreFault::Defer);
    Buy("coins_1");
    SetStoreFault(StoreFault::None);
    ExpectEachCrashToEndWith(expected, [&] {
        Skip(3600);
        GoToLobby(*this);
        Until([&] { return Coins() == expected; });
    });
}

TEST_F(PaymentsJourney, NoFailureOfTheStoreChargesOrBlocksThePlayer)
{
    StartInLobby(*this);
    const std::int64_t coins = Coins();
    // Asks the payment service directly, for the faults under which the store's confirmation
    // dialog isn't part of the test.
    const auto request = [&] {
        auto& payments = Resolve<Kestrel::Platform::Payments::IPaymentService>();
        payments.Purchase(payments.Database().GetProductForVirtualId("coins_2"));
    };
    // A failure must take the loader away, make the lobby usable again and be reported with its
    // code. The last event is read, since earlier failures stay in the list.
    const auto expectFailure = [&](std::string_view code) {
        UntilGone("PaymentLoader");
        Until([&] { return CanTap("play"); });
        EXPECT_EQ(Analytics("payment_failed").back().at("error_code"), code);
    };

    StartPurchase(*this, "coins_2");
    EXPECT_EQ(TextOf("storeProduct"), "Stack of Coins");
    EXPECT_EQ(TextOf("storePrice"), "$2.99");
    EXPECT_TRUE(Sees("This purchase is simulated.\nNo money moves."));
    EXPECT_FALSE(CanTap("play"));
    CancelPurchase(*this);
    EXPECT_EQ(Analytics("payment_canceled").size(), 1u);

    Option("Store fault", "Decline");
    Buy("coins_2");
    expectFailure("5");

    // Announced before the request, because the error is logged while the request runs.
    m_Log.ExpectError("Purchase: failed for storeId = wayfarer.coins_2");
    SetStoreFault(StoreFault::Throw);
    request();
    expectFailure("7");

    SetStoreFault(StoreFault::Unavailable);
    request();
    expectFailure("0");

    SetStoreFault(StoreFault::Stall);
    // The fault is set before the restart, so the store stalls from the game's start on. The
    // player is blocked for a while, and the wait inside expectFailure covers the time until the
    // game gives up.
    Restart();
    UntilLobbyReady(*this);
    request();
    EXPECT_FALSE(CanTap("play"));
    expectFailure("-102");
    // Covers all five attempts: cancelled, declined, thrown, unavailable and stalled.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(PaymentsJourney, ASubscriptionPaysOnceEachDayUntilItExpires)
{
    Start();
    const std::int64_t coins = Coins();
    // Quits, lets the time pass and starts again, then returns how many payments of 300 coins have
    // come since the beginning, the first one at the purchase included.
    const auto daysPaidAfter = [&](double seconds) {
        Quit();
        Skip(seconds);
        Start();
        UntilStoreReady(*this);
        return (Coins() - coins) / 300;
    };

    Buy("weekly_pass");
    EXPECT_EQ(Coins(), coins + 300);
    // Bought at ten in the morning, UTC.
    EXPECT_EQ(daysPaidAfter(13.5 * 3600), 1);
    // From 10:00 the first skip leads to 23:30 on the same day, so nothing is added. This one
    // leads to 00:30 on the next day and pays, the following one to 01:30 and doesn't. Four days
    // later one payment comes, and after three more the pass, bought over seven days ago, has run
    // out.
    EXPECT_EQ(daysPaidAfter(3600), 2);
    EXPECT_EQ(daysPaidAfter(3600), 2);
    EXPECT_EQ(daysPaidAfter(4 * Day), 3) << "Missed days are not made up";
    EXPECT_EQ(daysPaidAfter(3 * Day), 3);
    EXPECT_TRUE(m_Log.Contains("Expired ids = wayfarer.weekly_pass"));
}

TEST_F(PaymentsJourney, LimitedOffersSellOutForGood)
{
    Options.Device.IsDevelopment = true;
    Start();
    OpenWidgets();
    EXPECT_EQ(TextOf("starter_pack"), "Starter Pack 1,500 1 left $1.99");

    for (const std::string offer : {"starter_pack", "no_ads"}) {
        Tap(offer + " > buy");
        ConfirmPurchase(*this);
        UntilGone(offer + " > buy");
    }
    EXPECT_EQ(TextOf("collectedCoins > value"), "1500");

    Kill();
    Start();
    OpenWidgets();
    // An unlimited product must still be on sale. This shows that the widgets are there, so the
    // two absences below mean sold out and not an empty screen.
    EXPECT_TRUE(Sees("coins_1 > buy"));
    EXPECT_FALSE(Sees("starter_pack > buy"));
    EXPECT_FALSE(Sees("no_ads > buy"));
}

TEST_F(PaymentsJourney, NoAdsStopsForcedAdsForGoodAndKeepsRewardedOnes)
{
    const auto returningShowsAnAd = [this] {
        Skip(601);
        Background();
        Foreground();
        Wait(0.5);
        return SeesAd(*this);
    };
    StartAtLevel(*this, 20);
    Until("sampleBanner");
    // Must hold before the purchase: it proves that this way of returning does bring up an ad,
    // without which the two later checks would pass for nothing.
    ASSERT_TRUE(returningShowsAnAd());
    WatchAd(*this);
    // The banner has to be back first, so that its disappearance below is due to the purchase.
    Until("sampleBanner");

    Buy("no_ads");
    UntilGone("sampleBanner", 2);
    EXPECT_FALSE(returningShowsAnAd());

    Kill();
    Start();
    UntilAdReady(*this, "shop_free_coins");
    EXPECT_FALSE(returningShowsAnAd());
    EXPECT_FALSE(SeesBanner(*this));

    const std::int64_t coins = Coins();
    Resolve<Kestrel::Template::Advertising::IAdvertisingService>().ShowPlace("shop_free_coins");
    WatchAd(*this);
    EXPECT_GT(Coins(), coins);
}

TEST_F(PaymentsJourney, TheTestScreenShowsRestoredRewardsWithoutGrantingThem)
{
    Options.Device.IsDevelopment = true;
    StartInLobby(*this);
    const std::int64_t coins = Coins();
    Option("Test payments");
    Tap("coins_1 > buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(TextOf("collectedCoins > value"), "500");
    Tap("collectedCoins > reset");
    EXPECT_EQ(TextOf("collectedCoins > value"), "0");
    Tap("collectedCoins > delete");
    UntilGone("collectedCoins");
    Tap("askToBuy");
    EXPECT_EQ(TextOf("askToBuy"), "Ask to buy: True");
    Tap("restoreAsync");

    Option("Test reward amount", "7");
    Option("Add test reward");
    Until("Place = testReward, units: new = 7, total = 7");
    // The 500 are from the purchase. The test reward of 7 was shown on the screen but not added to
    // the player's coins.
    EXPECT_EQ(Coins(), coins + 500);

    // The game is the listener again, and waits for its place.
    Tap("back");
    UntilLobbyReady(*this);
    Wait(1);
    Option("Add test reward");
    Wait(1);
    EXPECT_EQ(Coins(), coins + 500);
    GoToLobby(*this);
    // 507 is the purchase's 500 plus the second test reward. Had the first one, shown on the test
    // screen, been granted as well, it would be 514.
    Until([&] { return Coins() == coins + 507; });
    EXPECT_THAT(Analytics("balance_changed").back().at("extraParams"), ::testing::HasSubstr("is_restored"));
}

} // namespace
} // namespace Testing
