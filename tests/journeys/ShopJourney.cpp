/*
 * Opens the shop from the places that lead to it and checks its entries, purchases, layout and
 * recovery from faults. Each test starts in the lobby with 300 coins and the store ready, then
 * opens the shop through the interface or through the popup system with the name of a place.
 * Hosted settings and QML templates are replaced before the shop that should use them is opened.
 * Purchases are followed from the tap through the store's answer to the popup that pays the reward
 * out to the lobby's counter.
 */
#include "engine/core/Resources.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/animation/Animator.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"
#include "game/features/economy/shoppopup/views/ShopPopupView.h"
#include "game/features/economy/shoppopup/views/ShopPopupViewAnimation.h"
#include "game/features/economy/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "support/AdPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"

#include <QRectF>

#include <set>

namespace Testing {
namespace {

using namespace Features;
using namespace Kestrel::Template::Features::LiveOps::Views;
using Kestrel::Platform::PopupManager::IPopupManager;
using Kestrel::Template::Features::Payments::PaymentItemComponent;

/// A live operation with a product widget somewhere inside its view for the shop.
struct Sale : ILiveOpsViewsSystemSimpleParticipant, Owner {
    // The QML is put in place before the participant is registered, so the view can be made as
    // soon as the shop asks for it.
    explicit Sale(ILiveOpsViewsSystem& views)
    {
        Resources::Override("Sale/Row.qml", R"(import QtQuick; import Wayfarer
            Item {
                objectName: "sale"; width: 980; height: 300
                LiveOpsSimpleView {}
                TextButton { id: buy; objectName: "buy"; PaymentItemComponent { buyButton: buy } }
            })");
        views.RegisterParticipant(*this);
    }

    std::string LiveOpsId() const override { return "Sale"; }
    // The shop asks by the name of a graphics slot; any name but this one is refused.
    bool CanDisplayView(const std::string& graphics) const override { return graphics == "ShopOffer"; }
    int GetViewPosition(const std::string&) const override { return 0; }
    int GetViewPriority(const std::string&) const override { return 0; }
    Task<Ref<ILiveOpsView>> DisplayView(std::string, SceneObject parent) override
    {
        // The id has to match LiveOpsId, and the path is that of the overridden QML without its
        // extension.
        return LiveOpsInstantiationHelper::InstantiateViewWithId("Sale", "Sale/Row", parent);
    }
    bool CanDisplayMainPopup() const override { return false; }
    Task<> DisplayMainPopup(std::string) override { return {}; }
};

class ShopJourney : public Journey {
protected:
    void SetUp() override
    {
        // The store is awaited here because the tests tap buy buttons and compare prices.
        StartInLobby(*this, 12);
        UntilStoreReady(*this);
    }

    CurrencyCoins::ICurrencyCoinsService& Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>(); }
    // Reads the newest event, so it names the place of the shop opened last and needs at least one
    // opening before it.
    std::string ShopPlace() { return Analytics("payment_popup_opened").back().at("popup_game_place"); }

    void Open(const std::string& place)
    {
        Resolve<ShopPopup::IShopPopupSystem>().ShowPopup(place);
        Until("shop");
        // Lets the opening play out, so that the entries have come to rest before they are tapped
        // or measured.
        Wait(3);
    }

    /// The ads' entry with the given fields broken; a template is read once a run, so each case has a run of its own.
    void ExpectBrokenEntryLeftOut(const std::string& broken)
    {
        // The broken text becomes part of the view's properties and may refer to the ids root,
        // amount and watch. The override has to precede the first opening.
        Resources::Override("ShopPopup/Items/Ads.qml",
            R"(import QtQuick; import Wayfarer
            ShopEntry {
                id: root; height: 190
                ShopPopupItemAdsView { viewName: "Ads"; button: watch; )"
                + broken + R"( }
                TitleLabel { id: amount }
                AdPlaceButton { id: watch; objectName: "watch" }
            })");
        // The entries are first made without sharing frames and then spread over several. The
        // expected error is registered in each pass, since each opening meets the broken entry
        // again.
        for (const bool sharesFrames : {false, true}) {
            m_Log.ExpectError("never set");
            Stage::Current().Incubator().SetSharesFrames(sharesFrames);
            Open("main");
            EXPECT_TRUE(CanTap("starter_pack > buy")) << sharesFrames;
            EXPECT_TRUE(CanTap("coins_1 > buy")) << sharesFrames << ": the entries after the broken one are on sale";
            EXPECT_FALSE(Sees("watch")) << sharesFrames;
            CloseShop();
        }
        // A shop that failed to close properly would still cover the lobby and swallow this tap.
        EXPECT_TRUE(CanTap("play"));
    }

    void CloseShop()
    {
        Tap("shop > close");
        UntilGone("shop");
        // The extra half second lets the closing settle before the next tap on the lobby.
        Wait(0.5);
    }

    // Counts the views themselves, so icons left behind by an earlier filling show up as too high
    // a number.
    std::size_t RewardIconsIn(const std::string& name) { return Find(name).GetAllInChildren<IRewardIconView>().size(); }

    /// They are shown once each, in this order, and none lies on another.
    void ExpectList(const std::vector<std::string>& places)
    {
        // The empty rectangle at the origin lets the first place pass wherever its top is not
        // negative.
        QRectF previous;
        for (const auto& place : places) {
            // A failed assertion leaves this helper but not the calling test.
            ASSERT_EQ(FindAll(place).size(), 1U) << place;
            const QRectF rect = Find(place).WorldRect();
            // A place has to start below the previous one or to its right in the same row. After
            // one that spans 0 to 300 across and 400 to 600 down, a top of 600 passes, and so does
            // a top of 400 with a left edge of 300; a top of 500 fails.
            EXPECT_TRUE(
                rect.top() >= previous.bottom() || (rect.top() == previous.top() && rect.left() >= previous.right()))
                << place;
            previous = rect;
        }
    }
};

TEST_F(ShopJourney, TooFewCoinsOpenASmallShopThatGrowsAndSellsCoins)
{
    // The player holds 300 coins, so the charge is refused, and the refusal itself opens the shop.
    EXPECT_FALSE(Coins().TryChargeCoins("Magnet_used", 1000));
    Until("booster_pack");
    Snap("shop-small.png");
    EXPECT_EQ(ShopPlace(), "booster");
    EXPECT_FALSE(Sees("coins_4"));

    // The slider goes one back to the explorer pack, a swipe to the left brings the booster pack
    // again, and after five idle seconds it moves on to the traveller pack.
    Tap("previousOffer");
    Wait(0.5);
    EXPECT_TRUE(CanTap("explorer_pack > buy"));
    Drag({800, 400}, {300, 400}, 0.2);
    Wait(0.5);
    EXPECT_TRUE(CanTap("booster_pack > buy"));
    Wait(5);
    EXPECT_TRUE(CanTap("traveller_pack > buy")) << "It turns by itself";

    Tap("moreOffers");
    // The rows fly in as the shop grows; measuring them earlier would compare places in motion.
    Wait(4);
    EXPECT_FALSE(Sees("moreOffers"));
    ExpectList({"starter_pack", "free_coins", "coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6",
        "no_ads", "traveller_pack", "explorer_pack", "voyager_pack", "booster_pack", "lives_pack", "weekly_pass"});
    EXPECT_EQ(TextOf("lives_pack"), "500 3h Endless Lives $1.99") << "Its seconds are no count of boosters";

    const auto pack = Find("traveller_pack").Parent().Require<PaymentItemComponent>();
    // The second refresh follows without a frame in between, so it has to replace what the first
    // one made. Piled up, the four icons would become eight or more.
    pack->UpdateView();
    pack->UpdateView();
    Wait(0.5);
    EXPECT_EQ(RewardIconsIn("traveller_pack"), 4U) << "A refresh replaces them";

    Tap("coins_4 > buy");
    ConfirmPurchase(*this);
    UntilGone("shop");
    // The place is still the one that opened the shop, although it has grown to the full list
    // since.
    EXPECT_THAT(Analytics("payment_completed").back(),
        ::testing::IsSupersetOf({::testing::Pair("popup_type", "ShopPopup"), ::testing::Pair("popup_name", "ShopPopup"),
            ::testing::Pair("popup_game_place", "booster"), ::testing::Pair("timer_left", "0")}));
    // The service holds 300 + 6,500 = 6,800 coins as soon as the purchase is confirmed, while the
    // counter keeps showing 300 until the reward is collected and has flown over.
    EXPECT_EQ(Coins().CoinsAmount(), 6800);
    EXPECT_EQ(TextOf("coins"), "300");
    Tap("collect");
    Until("rewardFlight");
    UntilGone("purchasePopup");
    Wait(0.5);
    EXPECT_EQ(TextOf("coins"), "6,800");
    EXPECT_TRUE(CanTap("coins")) << "The counter is back in its place";
}

TEST_F(ShopJourney, CancellingAndFailuresChangeNothingAndLeaveTheShopUsable)
{
    Tap("coins");
    Tap("coins_1 > buy");
    EXPECT_EQ(ShopPlace(), "counter");
    CancelPurchase(*this);
    Tap("purchaseOkay");

    SetOnline(false);
    // Gives the game time to notice the lost connection before the next purchase is tried.
    Wait(2);
    Tap("coins_1 > buy");
    Until("No connection");
    Snap("shop-no-connection.png");
    Tap("purchaseOkay");
    CloseShop();
    // Neither the cancelled purchase nor the one without a connection may have added coins.
    EXPECT_EQ(TextOf("coins"), "300");
}

TEST_F(ShopJourney, ALimitedPackSellsOutAndAVideoPaysCoins)
{
    Tap("openShop");
    // The name before the sign narrows the search to that object; it is needed because the entries
    // share child names such as "buy".
    Until("starter_pack > packBoosters");
    Snap("shop-starter-pack.png");
    EXPECT_EQ(TextOf("starter_pack > packBoosters"), "×2") << "The count shares the boosters' plate";
    Tap("starter_pack > buy");
    EXPECT_EQ(ShopPlace(), "main");
    ConfirmPurchase(*this);
    Tap("collect");
    UntilGone("purchasePopup");
    EXPECT_TRUE(Resolve<Lives::ILivesService>().HasInfinityLives());

    Tap("openShop");
    UntilAdReady(*this, "shop_free_coins");
    Tap("free_coins > watch");
    // The pack was bought above and is gone when the shop is opened a second time.
    EXPECT_FALSE(Sees("starter_pack"));
    WatchAd(*this);
    Wait(3);
    // The first 300 coins plus 1,600 from the pack and the video together.
    EXPECT_EQ(TextOf("shop > coins"), "1,900");
}

TEST_F(ShopJourney, APurchaseApprovedLaterIsPresentedAsRestored)
{
    // A deferred purchase is left pending when it is confirmed, so the popup is dismissed with
    // okay and there is nothing to collect.
    SetStoreFault(StoreFault::Defer);
    Tap("openShop");
    // One product pays coins and the other pays none, so both kinds of restored purchase are
    // presented later.
    for (const std::string offer : {"coins_1", "no_ads"}) {
        Tap(offer + " > buy");
        ConfirmPurchase(*this);
        Tap("purchaseOkay");
    }
    CloseShop();
    EXPECT_EQ(Coins().CoinsAmount(), 300);

    // The hour passes while the game is not running, so the approval is met by the next start.
    Kill();
    Skip(3600);
    Start();
    Until("Your purchase was restored.");
    Until("purchasePopup > 500");
    Snap("shop-restored.png");
    Wait(1);
    // The 500 restored coins are already in the service, 300 + 500 = 800, before the player
    // collects them.
    EXPECT_EQ(Coins().CoinsAmount(), 800);
    EXPECT_EQ(TextOf("coins"), "300") << "Held back for the flight";
    Tap("collect");

    // The two purchases are presented one after the other, so a second popup to collect follows
    // the first.
    Until("collect");
    Wait(0.5);
    EXPECT_EQ(RewardIconsIn("purchasePopup"), 1U) << "The removal of ads is shown too";
    Tap("collect");
    UntilGone("purchasePopup");
    Until([this] { return CanTap("play"); });
    EXPECT_EQ(TextOf("coins"), "800");
}

TEST_F(ShopJourney, ARunningOfferTakesTheStarterPacksPlace)
{
    // The sale has to be registered before the shop is opened, because the list is filled on
    // opening.
    Services().Create<Sale>();
    Open("main");
    EXPECT_FALSE(Sees("starter_pack"));
    ExpectList({"sale", "free_coins", "coins_1"});
    // Only the widgets of deals are tagged with the shop's parameters; OffersJourney buys one there.
    EXPECT_EQ(Find("sale > buy").Require<PaymentItemComponent>()->ProductExtraArgs().GetOr("popup_game_place"), "");
}

// As on the real clock, where the main shop's entries and their rewards' views are made ahead and its list is filled
// a share of each frame: the entries come over several frames, and the shop shows with every one of them and its
// rewards.
TEST_F(ShopJourney, TheMainShopShowsOnceItsListIsFilledAcrossFrames)
{
    // Set before the popup is requested. ShowPopup is called directly because Open returns once
    // the shop is visible, too late to watch the list grow.
    Stage::Current().Incubator().SetSharesFrames(true);
    Resolve<ShopPopup::IShopPopupSystem>().ShowPopup("main");
    std::set<std::size_t> counts;
    // Each poll notes how many entries exist, and the set keeps the different counts. Samples of
    // 0, 5, 9, 15 and 15 leave 5, 9 and 15 and pass; samples of 0 and 15 leave one count and fail.
    Until([&] {
        if (const auto view = SceneObject(&Stage::Current().Canvas()).GetInChildren<ShopPopup::ShopPopupView>())
            counts.insert(view->Object().GetAllInChildren<ShopPopup::IShopPopupItemView>().size());
        return Sees("shop");
    });
    // Zero is the list before its first entry and says nothing about how the filling was spread.
    counts.erase(0);
    EXPECT_GT(counts.size(), 2U) << "the entries came in one or two frames";
    for (const char* place : {"starter_pack", "coins_1", "coins_6", "no_ads", "traveller_pack", "weekly_pass"})
        EXPECT_EQ(FindAll(place).size(), 1U) << place;
    // Checked without a wait, because the rewards have to be there in the moment the shop becomes
    // visible.
    EXPECT_EQ(RewardIconsIn("traveller_pack"), 4U);
    Wait(3);
    ExpectList({"starter_pack", "free_coins", "coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6",
        "no_ads", "traveller_pack", "explorer_pack", "voyager_pack", "booster_pack", "lives_pack", "weekly_pass"});
    EXPECT_EQ(TextOf("lives_pack"), "500 3h Endless Lives $1.99");
}

// An entry that fails as it is set up, as its holder is named or later, is left out whole: the shop shows the entries
// before and after it, takes taps and closes, on the real clock too.
TEST_F(ShopJourney, ABrokenEntryIsLeftOutAndTheShopShowsTheRestAndCloses)
{
    // The holder is valid here, so the failure comes from the missing text, after the holder has
    // been named.
    ExpectBrokenEntryLeftOut("contentHolder: root.content; coinsText: null");
}

TEST_F(ShopJourney, AnEntryWithoutItsHolderIsLeftOutAsWhole)
{
    // The reverse case: the text is valid and the holder itself is missing.
    ExpectBrokenEntryLeftOut("contentHolder: null; coinsText: amount");
}

TEST_F(ShopJourney, ACellShowsWhateverItsProductHolds)
{
    // The link "missing" has no product. The place coins_1 therefore falls through to its second
    // candidate, while coins_5 has no other and disappears.
    Config("Payments", R"({"Products": [{"LinkId": "p", "StoreId": "wayfarer.coins_1"}], "ProductPlaces": {
        "coins_1": [{"Id": "0", "LinkId": "missing"}, {"Id": "1", "LinkId": "p", "Rewards": {"Undo": 2, "Magnet": 3}}],
        "coins_2": [{"Id": "2", "LinkId": "p", "Rewards": {"Coins": 1200, "Undo": 4}}],
        "coins_3": [{"Id": "3", "LinkId": "p", "Rewards": {"InfinityLives": 5460, "Undo": 4}}],
        "coins_4": [{"Id": "4", "LinkId": "p", "Rewards": {"InfinityLives": 59, "Coins": 70}}],
        "coins_5": [{"Id": "5", "LinkId": "missing"}]}})");
    Open("counter");

    EXPECT_EQ(TextOf("coins_1"), "×2 ×3 $0.99");
    EXPECT_EQ(TextOf("coins_2"), "×4 1,200 $0.99");
    // 5,460 seconds are 1 hour and 31 minutes and show as 2h. The cell leaves out the four Undo it
    // also holds.
    EXPECT_EQ(TextOf("coins_3"), "2h $0.99");
    // 59 seconds show as one minute rather than none, followed by the 70 coins.
    EXPECT_EQ(TextOf("coins_4"), "1m 70 $0.99");
    EXPECT_FALSE(Sees("coins_5"));
}

TEST_F(ShopJourney, ARefillWithoutCoinsOpensTheShopOverTheLivesPopup)
{
    // Takes exactly the 300 coins the player has; with the lives removed as well, a refill is on
    // offer but cannot be paid.
    Coins().TryChargeCoins("Test_used", 300);
    Resolve<Lives::ILivesService>().AddLives("Test_used", -5);
    Tap("lives");
    Tap("refill");
    Until("lives_pack");
    Snap("shop-lives.png");
    EXPECT_EQ(ShopPlace(), "lives");
    CloseShop();
    // Closing the shop uncovers the lives popup, which has to take taps again.
    EXPECT_TRUE(CanTap("refill"));
}

TEST_F(ShopJourney, FaultySettingsCostOnlyTheEntriesConcerned)
{
    m_Log.ExpectError("\"Views\" has no entry for \"coins_2\"");
    m_Log.ExpectError("\"Containers\" has no entry for \"nowhere\"");
    m_Log.ExpectError("The shop has no entries for the place \"lives\"");
    // Only coins_1 can appear in the main shop: coins_2 has no view, coins_3 names an unknown
    // container, voyager_pack is optional and explorer_pack is bound to the variant "none". The
    // place "lives" is not listed, so that shop opens empty and still has to close.
    Config("ShopPopup",
        R"({"Views": {"coins_1": "Small", "coins_3": "Small", "traveller_pack": "Pack", "explorer_pack": "Pack", "voyager_pack": "Pack"},
        "Containers": {"slider": "Slider"}, "GamePlaces": [{"PlacesData": {
        "main": {"Places": [{"Place": "coins_1"}, {"Place": "coins_2"}, {"Place": "coins_3", "Container": "nowhere"},
                            {"Place": "voyager_pack", "IsOptional": true}, {"Place": "explorer_pack", "Variants": ["none"]}]},
        "booster": {"Places": [{"Place": "traveller_pack", "Container": "slider"}, {"Place": "explorer_pack", "Container": "slider"}]}}}]})");

    Open("lives");
    CloseShop();

    Open("main");
    EXPECT_TRUE(CanTap("coins_1 > buy"));
    for (const char* absent : {"coins_2", "coins_3", "voyager_pack", "explorer_pack"})
        EXPECT_FALSE(Sees(absent)) << absent;
    CloseShop();

    // The small shop holds only the slider's packs. Growing replaces them with the main list,
    // which brings coins_1 and drops traveller_pack.
    Open("booster");
    Tap("moreOffers");
    Wait(3);
    EXPECT_TRUE(CanTap("coins_1 > buy"));
    EXPECT_FALSE(Sees("traveller_pack"));
    CloseShop();

    m_Log.ExpectError("ShopPopup");
    m_Log.ExpectError("The shop has no entries for the place \"main\"");
    // An array where an object is expected leaves the shop without any settings; it has to open
    // and close all the same.
    Config("ShopPopup", "[]");
    Open("main");
    CloseShop();
}

TEST_F(ShopJourney, GrowingSurvivesASliderThatIsFilledAgain)
{
    // Both places fill the slider, but with a different second pack, so growing fills it again.
    // With a delay of one second it is due to turn by itself within the three seconds waited
    // below.
    Config("ShopPopup", R"({"Containers": {"slider": "Slider"}, "SliderAutoScrollDelay": 1,
        "Views": {"coins_1": "Small", "traveller_pack": "Pack", "explorer_pack": "Pack", "voyager_pack": "Pack"},
        "GamePlaces": [{"PlacesData": {
        "main": {"Places": [{"Place": "coins_1"}, {"Place": "traveller_pack", "Container": "slider"}, {"Place": "voyager_pack", "Container": "slider"}]},
        "booster": {"Places": [{"Place": "traveller_pack", "Container": "slider"}, {"Place": "explorer_pack", "Container": "slider"}]}}}]})");
    Open("booster");
    Tap("moreOffers");
    Wait(3);
    EXPECT_TRUE(CanTap("coins_1 > buy"));
    CloseShop();
}

TEST_F(ShopJourney, NothingGoesOnAfterAShopThatEndsWhileItsRowsFly)
{
    Tap("openShop");
    CloseShop();

    Open("booster");
    Tap("moreOffers");
    // After three frames the growing has begun and the rows are still on their way when the popup
    // is closed from outside.
    Frames(3);
    Resolve<IPopupManager>().ClosePopup("ShopPopup/ShopPopup");
    UntilGone("shop");
    // Long enough for leftover work of the closed shop to surface as an error or as a blocked
    // lobby.
    Wait(5);
    EXPECT_TRUE(CanTap("play"));
}

TEST_F(ShopJourney, NobodyWaitsForAPurchasePopupThatWasClosedFirst)
{
    const auto shown = Resolve<ShopPurchasePopup::IShopPurchasePopupSystem>().ShowAndWaitPopup(true);
    Resolve<IPopupManager>().ClosePopup("PurchasePopup/Prefabs/PurchasePopup");
    // The popup is closed before anyone awaits the result, so the task has to finish by itself
    // within two seconds.
    EXPECT_NO_THROW(Await(shown, 2));
}

// The lobby's counter is lifted above the purchase's popup for the coins flying to it; a reinitialisation then takes
// the lobby away, and the counter goes with it, where it stayed over the next screen with the lobby's bindings dead.
TEST_F(ShopJourney, ACounterLiftedForAFlightGoesWithItsScreen)
{
    Tap("openShop");
    Tap("coins_4 > buy");
    ConfirmPurchase(*this);
    Tap("collect");
    // Finding the counter inside the purchase popup shows that it has been lifted out of the
    // lobby.
    Until("purchasePopup > coins");
    Resolve<Kestrel::Template::UserState::IUserStateSystem>().NavigateToReinitializationScene.SafeInvoke();
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate("Reinitialization");
    UntilGone("lobby");
    EXPECT_FALSE(Sees("purchasePopup > coins")) << "the lobby's counter outlives the lobby";
    // The coins land and are counted meanwhile.
    Wait(3);
}

// An entry's idle effect, a wiggle, plays where the entry can be seen. Scrolled out of the list's view it ends at once,
// so that the shop left open is not drawn again for it, and it plays once the entry is scrolled back into view.
TEST_F(ShopJourney, AnEntryWigglesOnlyWhereItCanBeSeen)
{
    Open("main");
    // Starts the effect and reports whether it is still playing a frame later. PlayIdleEffect
    // returns true for a hidden entry as well, so the answer has to come from the animator.
    const auto wiggles = [&](const std::string& place) {
        const SceneObject content = Find("shop > " + place);
        EXPECT_TRUE(content.Parent().Get<ShopPopup::ShopPopupViewAnimation>()->PlayIdleEffect(false)) << place;
        Frames();
        return content.GetInChildren<Animator>()->IsPlaying("Idle");
    };
    // An entry counts as in view only if it lies wholly between 200 and 1920; one from 1800 to
    // 2000 does not.
    const auto inView = [&](const std::string& place) {
        const QRectF rect = Find(place).WorldRect();
        return rect.top() >= 200 && rect.bottom() <= 1920;
    };
    ASSERT_TRUE(inView("starter_pack"));
    ASSERT_FALSE(inView("weekly_pass"));
    EXPECT_TRUE(wiggles("starter_pack"));
    EXPECT_FALSE(wiggles("weekly_pass"));

    // The limit of eight swipes ends the loop if the list does not move; the assertion after it
    // then reports the failure.
    for (int swipe = 0; swipe < 8 && !inView("weekly_pass"); ++swipe) {
        Drag({540, 1700}, {540, 500});
        // Lets the list come to rest, so that the entry is measured where it stays.
        Wait(1.5);
    }
    ASSERT_TRUE(inView("weekly_pass"));
    EXPECT_TRUE(wiggles("weekly_pass"));
    // The first entry has now left the view, so the same two entries are tested with their roles
    // exchanged.
    EXPECT_FALSE(wiggles("starter_pack"));
}

} // namespace
} // namespace Testing
