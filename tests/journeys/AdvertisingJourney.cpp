/*
 * Exercises ads end to end in a running game: rewarded places, banners and the forced ads shown on
 * returning to the app. The tests move the clock with Skip to cross cooldowns, switch the fake
 * mediation to failure, and replace the ad config mid-run. Outcomes are read from coins, visible
 * objects and analytics. Checks that something is absent first make sure that ads are ready or the
 * cooldown is over, so that the absence has the intended cause.
 */
#include "engine/console/IDebugService.h"
#include "engine/core/Resources.h"
#include "engine/core/SignalBus.h"
#include "engine/device/GravitySensor.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/features/board/parallaxeffect/views/ParallaxEffectView.h"
#include "game/features/common/rewardanimations/IRewardAnimationService.h"
#include "game/features/common/rewardanimations/RewardAnimationConstants.h"
#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"

#include <QRectF>

namespace Testing {
namespace {

using namespace Kestrel::Platform::PopupManager;
using Features::Advertising::IAdvertisingSystem;
using Kestrel::Template::Advertising::IAdvertisingService;
using testing::StartsWith;

class AdvertisingJourney : public Journey {
protected:
    std::int64_t Coins() { return Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(); }

    void OpenTestScreen()
    {
        Option("Ads: Test scene");
        Until("shop_free_coins");
    }

    // Sends the app to the background and back, then looks for an ad shortly afterwards. An ad
    // that appears is left open, so the caller has to finish it.
    bool ReturningShowsAnAd()
    {
        Background();
        Foreground();
        Wait(0.2);
        return SeesAd(*this);
    }
};

TEST_F(AdvertisingJourney, AWatchedAdPaysOnceAndItsButtonCountsDownOverARestart)
{
    const auto button = "shop_free_coins > showPlace";
    const auto timer = "shop_free_coins > adTimer";
    const auto hasViewsLeft = [this](int count) { return Sees(Format("shop_free_coins > adViewsLeft > {0}", count)); };
    Options.Device.IsDevelopment = true;
    Start();
    const auto coins = Coins();
    OpenTestScreen();
    EXPECT_TRUE(hasViewsLeft(5));

    Tap(button);
    CloseAdEarly(*this);
    // The countdown starts at two minutes, and a second may already have passed when the text is
    // read.
    EXPECT_THAT(TextOf(timer), testing::AnyOf("02:00", "01:59"));

    Kill();
    // 120 seconds less 105 leaves 15, so the timer should read between 00:10 and 00:19 even after
    // a few seconds of starting up.
    Skip(105);
    Start();
    OpenTestScreen();
    // Closing the ad early pays nothing but still costs a view, from 5 down to 4.
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(hasViewsLeft(4));
    EXPECT_THAT(TextOf(timer), StartsWith("00:1"));
    UntilGone(timer);

    Tap(button);
    Tap("adLearnMore");
    WatchAd(*this);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(hasViewsLeft(3));
    EXPECT_EQ(Analytics("ad_clicked").size(), 1);
    EXPECT_EQ(TextOf("total"), "100");
    Tap("resetTotal");
    EXPECT_EQ(TextOf("total"), "0");
    Tap("deleteTotal");
    UntilGone("total");

    // Puts the views back to 5, so the later check for 5 shows that a failed display costs none.
    Tap("resetLimits");
    Option("Ads fail to show", "true");
    Tap(button);
    Until("No ad right now");
    UntilGone("noAdsPopup");
    EXPECT_EQ(Analytics("ad_load_completed").back().at("ad_request_trigger"), "display_failed");
    EXPECT_TRUE(hasViewsLeft(5));

    // Both steps are needed: expiry removes the ads already loaded, and being offline prevents new
    // ones from loading.
    Option("Expire loaded ads");
    SetOnline(false);
    Until("shop_free_coins > adOffline");
    Tap("shop_free_coins > inspectPlace");
    EXPECT_EQ(Analytics("ad_not_prepared").size(), 1);

    Tap("mediationDebugger");
    Tap("closeAdSheet");
    Tap("back");
    UntilGone("testAds");
}

TEST_F(AdvertisingJourney, TheShopSaysOnceThatItsAdFailedAndGreysItWhenTheDaysViewsAreUsedUp)
{
    const auto watch = "free_coins > watch";
    StartInLobby(*this, 12);
    Tap("openShop");
    UntilAdReady(*this, "shop_free_coins");
    AdMediation(*this).FailShows = true;
    Tap(watch);
    Until("No ad right now", 1);
    EXPECT_EQ(FindAll("noAdsPopup").size(), 1);
    UntilGone("noAdsPopup");
    // Leaves time for a second message to turn up before checking that there is none.
    Wait(1);
    EXPECT_FALSE(Sees("noAdsPopup"));

    AdMediation(*this).FailShows = false;
    // One view a day, so the ad closed early below uses up the allowance. The shop is then
    // reopened before its button is checked.
    Config("AdsConfig",
        R"({"AdUnits": [{"Key": "r", "AndroidAdUnit": "sample-rewarded", "Type": 2}], "Placements": [{"PlaceId": "shop_free_coins", "AdUnitsKeys": ["r"], "DailyViewLimit": 1}]})");
    Tap(watch);
    CloseAdEarly(*this);
    Tap("shop > close");
    UntilGone("shop");
    Tap("openShop");
    Wait(1);
    EXPECT_FALSE(Find(watch).Require<Button>()->IsInteractable());
}

TEST_F(AdvertisingJourney, ForcedAdsBeginAtLevelTwentyAndKeepOutOfTheWay)
{
    Options.Device.IsDevelopment = true;
    StartAtLevel(*this, 19);
    // Goes past the wait after launch, so level 19 is what keeps the ad away. The same skip is
    // enough at level 20 further down.
    Skip(601);
    EXPECT_FALSE(ReturningShowsAnAd());
    EXPECT_FALSE(SeesBanner(*this));

    Quit();
    StartAtLevel(*this, 20);
    const QRectF banner = Until("sampleBanner").WorldRect();
    Wait(1);
    // Vertical positions grow downwards, so the title must begin at or below the banner's lower
    // edge.
    EXPECT_GE(Find("levelTitle").WorldRect().top(), banner.bottom());

    // Covers the game, expects the banner to go and stay away for half a second, then uncovers it
    // and expects the banner back. A popup, a named block and the debug console all go through
    // this same check.
    const auto hidesTheBanner = [this](const std::function<void()>& cover, const std::function<void()>& uncover) {
        cover();
        UntilGone("sampleBanner", 1);
        Wait(0.5);
        EXPECT_FALSE(SeesBanner(*this));
        uncover();
        Until("sampleBanner", 2);
    };
    auto& system = Resolve<IAdvertisingSystem>();
    auto& console = Resolve<IDebugService>();
    hidesTheBanner([&] { Resolve<IPopupManager>().ShowPopup("Lives/MainPopup", ShowParams::Silent("Game")); },
        [&] { Tap("close"); });
    // Block and unblock must use the same reason.
    hidesTheBanner([&] { system.BlockBannerForReason("Test"); }, [&] { system.UnblockBannerForReason("Test"); });
    Wait(0.1);
    hidesTheBanner([&] { console.SetPanelVisible(true); }, [&] { console.SetPanelVisible(false); });

    Tap("sampleBanner");
    Tap("closeAdSheet");
    EXPECT_EQ(Analytics("ad_collapsed").size(), 1);

    EXPECT_FALSE(ReturningShowsAnAd()) << "Too soon after the launch";
    Skip(601);
    EXPECT_TRUE(ReturningShowsAnAd());
    WatchAd(*this);
    // 290 seconds after the last ad is too soon, while 11 more make 301, which is enough. The
    // pause between forced ads therefore ends somewhere between the two.
    Skip(290);
    EXPECT_FALSE(ReturningShowsAnAd());
    Skip(11);

    // The pause is over by now, so the booster ad already on screen is what must hold back a
    // second one. The result of the return is ignored because an ad is visible either way.
    Resolve<IAdvertisingService>().ShowPlace("get_booster");
    ReturningShowsAnAd();
    WatchAd(*this);
    EXPECT_THAT(Analytics("ad_display_failed"), testing::IsEmpty()) << "A return during an ad asks for no other";

    // This config keeps just the placement shown before a defeat. Banner and return ads disappear
    // with their placements, while the interruption can still show its ad.
    Config("AdsConfig",
        R"({"AdUnits": [{"Key": "i", "AndroidAdUnit": "other"}], "Placements": [{"PlaceId": "round_compl_before_defeat", "AdUnitsKeys": ["i"]}]})");
    UntilAdReady(*this, "round_compl_before_defeat");
    EXPECT_FALSE(SeesBanner(*this));
    EXPECT_FALSE(ReturningShowsAnAd());
    system.GameWillBeInterrupted();
    CloseAdEarly(*this);
}

TEST_F(AdvertisingJourney, APurchaseIsNotInterruptedAndNoAdsEndsTheForcedOnes)
{
    StartAtLevel(*this, 20);
    Until("sampleBanner");
    // Waiting out the launch period and loading the return ad means that one would be due, so the
    // pending purchase is what prevents it.
    Skip(601);
    UntilAdReady(*this, "app_resume");
    UntilStoreReady(*this);

    // Purchases are made from popups, and it is the next popup that ends a banner.
    Tap("settings");
    UntilGone("sampleBanner");
    StartPurchase(*this, "no_ads");
    EXPECT_FALSE(ReturningShowsAnAd());
    ConfirmPurchase(*this);
    Tap("close");
    Wait(1);
    EXPECT_FALSE(SeesBanner(*this));
    EXPECT_FALSE(ReturningShowsAnAd());

    Restart();
    // Once the booster ad is ready, ads are known to be loading after the restart, so a missing
    // banner is not merely a late one. It also shows that rewarded places survive the purchase.
    UntilAdReady(*this, "get_booster");
    Wait(0.5);
    EXPECT_FALSE(SeesBanner(*this));
}

TEST_F(AdvertisingJourney, TheLobbyMakesRoomForTheBannerAndItsCloudsFollowTheTilt)
{
    Options.Device.IsDevelopment = true;
    StartInLobby(*this, 20);
    CloseDuePopups(*this);
    Until("sampleBanner");
    Frames(2);
    EXPECT_GE(Find("settings").WorldRect().top(), Until("sampleBanner").WorldRect().bottom());

    const auto cloud = Find("lobby").GetInChildren<Features::ParallaxEffect::ParallaxEffectItem>();
    // Tilting to one side must move the cloud more than 10 units left of where it started.
    GravitySensor::Current().SetTilt(1, 0);
    Frames();
    EXPECT_LT(cloud->Object().Position().x(), cloud->StartPosition().x() - 10);

    Option("Ads: Banner+Popup");
    UntilGone("sampleBanner");
    Tap("close");
    Until("sampleBanner");
}

TEST_F(AdvertisingJourney, RewardsFlyFromAnAdButtonAndAreNeverHeldBackInVain)
{
    using namespace Features::RewardAnimations;
    Start();
    // The override must come before Instantiate, which loads the offer from this source.
    Resources::Override("Offer.qml", R"(import QtQuick; import Wayfarer
        AdPlaceButton { id: root; objectName: "offer"; y: 600; RewardAnimationAdsComponent { advertisingButton: root } })");
    const SceneObject offer = Instantiate("Offer", Scenes::CreateCanvas("Offers", 990));
    const auto button = offer.Require<Kestrel::Template::Advertising::AdvertisingButton>();
    const auto& animations = Resolve<IRewardAnimationService>();
    RewardsList flown;
    // The handler writes into a local by reference, so the signal has to arrive while this test is
    // still running.
    Resolve<SignalBus>().Subscribe<RewardAnimationSignals::FlyAnimation>(
        this, [&](const auto& signal) { flown = signal.Rewards; });

    button->SetPlaceId("ads_panel_daily_progr");
    UntilAdReady(*this, "ads_panel_daily_progr");
    Tap("offer");
    // The animation is registered on the tap, before the ad has paid anything.
    EXPECT_TRUE(animations.HasAnimation());
    WatchAd(*this);
    EXPECT_EQ(Serialize(flown), R"([{"Type":"Coins","Amount":25}])");

    // Forces the button active during the place's timeout so that the tap gets through. No ad can
    // follow, so no animation may be left waiting for one.
    button->SetInteractive(true);
    Tap("offer");
    EXPECT_FALSE(animations.HasAnimation()) << "The place is on timeout";

    const auto coins = Coins();
    button->SetPlaceId("shop_free_coins");
    UntilAdReady(*this, "shop_free_coins");
    Tap("offer");
    // The button is destroyed while its ad is showing. The reward must still be paid, and the
    // animation registered by the tap must not stay pending.
    offer.Destroy();
    WatchAd(*this);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(animations.HasAnimation());
}

} // namespace
} // namespace Testing
