/*
 * Plays the game's limited-time deals the way a player would and checks what the screen, the
 * analytics events and the offers service then say. The fixture's helpers get past the popups a
 * lobby opens by itself, count analytics events, and work out how far the clock must skip to reach
 * a weekend. A test starts in the lobby at a given level, opens or buys a deal by tapping named
 * elements, and compares the counts. Where the clock has to move, the game is killed first and
 * started again afterwards, so those tests also cover what the game has saved.
 */
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"
#include "kestrel/template/offers/IOffersService.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

class OffersJourney : public Journey {
protected:
    /// Closes what the lobby opens by itself until that can be tapped.
    void UntilOnTop(std::string_view name)
    {
        // The wanted element is tested before anything is closed, because a deal's popup has a
        // "close" of its own: with the order reversed, the wait would close the very popup it is
        // waiting for.
        Until([this, name] {
            if (CanTap(name))
                return true;
            if (CanTap("phoneDeny"))
                Tap("phoneDeny");
            else if (CanTap("close"))
                Tap("close");
            // After a tap the condition still reports false, so the next poll looks at the screen
            // afresh and deals with one popup at a time.
            return false;
        });
    }

    void UntilWelcomeDeal() { UntilOnTop("welcomeDealPopup > offerBuy"); }

    // Counts the WelcomeDeal's events for one place. The place tells how the deal came up:
    // "EnterLobby" by itself, "lobby_icon" by a tap on the icon, "WinPopup" after a won level.
    int Opened(std::string_view place) const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("payment_popup_opened"), [place](const auto& event) {
            return event.at("popup_name") == "WelcomeDeal" && event.at("popup_game_place") == place;
        }));
    }

    /// Seconds from now to the next Saturday's start in UTC, on the application's clock.
    double UntilSaturday() const
    {
        const double now = Resolve<Kestrel::Platform::AppTime::IAppTimeService>().GetCurrentTime();
        const DateTime today = DateTime::FromUnixSeconds(now);
        // Adding 7 before the remainder keeps the result in 0 to 6: a Wednesday gives 3 and a
        // Sunday gives 6.
        const int days = (static_cast<int>(DayOfWeek::Saturday) - static_cast<int>(today.DayOfWeek()) + 7) % 7;
        // A Saturday gives 0 and is turned into 7, so the result is a coming Saturday and not the
        // one in progress. The extra 60 seconds land the clock a minute inside the day instead of
        // on its boundary.
        return (today.Date().AddDays(days == 0 ? 7 : days).ToUnixSeconds() - now) + 60;
    }

    // The service returns an offer for a running deal and null otherwise, which makes this
    // independent of what the lobby shows at the moment.
    bool WeeklyDealRuns() const
    {
        return Resolve<Kestrel::Template::Features::Offers::IOffersService>().GetOffer("WeeklyDeal") != nullptr;
    }

    // Needs the weekly deal's popup to be open. The deal closes by itself after the purchase, and
    // the purchase popup with the rewards then waits for "collect".
    void BuyWeeklyDeal()
    {
        Tap("weeklyDealPopup > offerBuy");
        ConfirmPurchase(*this);
        UntilGone("weeklyDealPopup");
        Tap("collect");
        UntilGone("purchasePopup");
    }

    // Filters on the coins model so that a deal paying several kinds of reward counts as one
    // delivery. The count spans restarts within a test, which is how a second delivery after a
    // kill would show up as 2.
    int Delivered() const
    {
        return static_cast<int>(std::ranges::count_if(Analytics("balance_changed"), [](const auto& change) {
            return change.at("reason") == "offer_welcome" && change.at("model") == "CurrencyCoinsUserModel";
        }));
    }
};

TEST_F(OffersJourney, AtLevelSixteenTheWelcomeDealOpensOnceAndShowsItsIconAndItsShopEntry)
{
    // Level 15 is one below the deal's level. The short wait gives an icon time to appear before
    // its absence is checked.
    StartInLobby(*this, 15);
    Wait(1);
    CloseDuePopups(*this);
    EXPECT_FALSE(Sees("welcomeDealIcon"));

    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    EXPECT_EQ(Opened("EnterLobby"), 1);
    Snap("offers-welcome-deal.png");
    Tap("welcomeDealPopup > close");
    UntilGone("welcomeDealPopup");
    CloseDuePopups(*this);
    Until("welcomeDealIcon");
    Until("1 day left");

    // Within the cooldown the lobby opens nothing; the icon opens the deal on demand.
    GoToLobby(*this, Features::Lobby::EnterToLobbyReason::AfterVictory);
    CloseDuePopups(*this);
    // The two places are added because a display on the second visit could be reported under
    // either one. The sum staying at 1 means that visit opened nothing.
    EXPECT_EQ(Opened("EnterLobby") + Opened("ExitLobbyVictory"), 1);
    Tap("welcomeDealIcon");
    Until("welcomeDealPopup");
    EXPECT_EQ(Opened("lobby_icon"), 1);
    Tap("welcomeDealPopup > close");
    UntilGone("welcomeDealPopup");

    Tap("openShop");
    Until("welcomeDealShop");
    Wait(1.5);
    Snap("offers-welcome-deal-shop.png");
    // A refresh of the widget lays its rewards out anew, not once more.
    const auto widget =
        Find("welcomeDealShop > offerProduct").Require<Kestrel::Template::Features::Payments::PaymentItemComponent>();
    widget->UpdateView();
    // Three rewards must still be three after both calls. Had each call appended its rewards to
    // the first layout, the count would be nine.
    widget->UpdateView();
    Wait(0.5);
    EXPECT_EQ(Find("welcomeDealShop > offerBoosters").Children().size(), 3u);

    // Bought in the shop, the deal reports the shop's parameters over its own.
    Tap("welcomeDealShop > offerBuy");
    ConfirmPurchase(*this);
    // The last event belongs to the purchase just confirmed, and the superset match leaves room
    // for parameters that this test doesn't care about.
    EXPECT_THAT(Analytics("payment_completed").back(),
        ::testing::IsSupersetOf(
            {::testing::Pair("popup_name", "ShopPopup"), ::testing::Pair("popup_game_place", "main"),
                ::testing::Pair("graphics_name", "Offers/WelcomeDeal/ShopOffer")}));
    EXPECT_EQ(Delivered(), 1);
}

TEST_F(OffersJourney, ADealFlyingToItsIconTakesNoMoreTapsSoThatNoPurchaseOutlivesItsPopup)
{
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    Tap("welcomeDealPopup > close");
    // Checked right after the tap on close, with no wait between, because the popup has to be
    // still on its way to the icon for this to mean anything.
    EXPECT_FALSE(CanTap("welcomeDealPopup > offerBuy"));
    UntilGone("welcomeDealPopup");
    // Gives a purchase that slipped through the time to show its popup before its absence is
    // checked.
    Wait(0.5);
    EXPECT_FALSE(Sees("purchasePopup"));
}

TEST_F(OffersJourney, ABoughtWelcomeDealDeliversOnceClosesItselfAndNeverReturns)
{
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    Tap("welcomeDealPopup > offerBuy");
    CancelPurchase(*this);
    Tap("purchaseOkay");
    UntilGone("purchasePopup");
    EXPECT_TRUE(Sees("welcomeDealPopup")) << "a cancelled purchase leaves the deal open";
    // The deal that the cancelled purchase left open is closed here. It has to go to its icon for
    // the second attempt, which starts from there.
    CloseDuePopups(*this);
    EXPECT_EQ(Delivered(), 0);
    Until("welcomeDealIcon");

    Tap("welcomeDealIcon");
    Until("welcomeDealPopup");
    Tap("welcomeDealPopup > offerBuy");
    ConfirmPurchase(*this);
    UntilGone("welcomeDealPopup");
    Snap("offers-welcome-bought.png");
    Tap("collect");
    UntilGone("purchasePopup");
    CloseDuePopups(*this);
    EXPECT_EQ(Delivered(), 1);
    UntilGone("welcomeDealIcon");

    Kill();
    // Three days outlast the one day that the deal shows as left, so an unbought deal's time would
    // be over too. What is checked is that the bought one doesn't start anew.
    Skip(3 * 86400);
    StartInLobby(*this);
    CloseDuePopups(*this);
    Wait(1);
    EXPECT_FALSE(Sees("welcomeDealIcon"));
    EXPECT_EQ(Delivered(), 1);
}

TEST_F(OffersJourney, AskingForAPopupThatIsAlreadyOpenEndsWhenItCloses)
{
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    auto& views = Resolve<Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem>();
    // The task is kept so that its state can be read: it must stay unfinished while the popup is
    // open and complete once it closes. Dropping it would leave nothing to check.
    const Task<> again = views.DisplayMainPopup("WelcomeDeal", "Debug");
    Wait(1);
    EXPECT_FALSE(again.IsCompleted());
    Tap("welcomeDealPopup > close");
    UntilGone("welcomeDealPopup");
    Until([&again] { return again.IsCompleted(); });

    // The lobby's own display still counts, so its cooldown holds.
    GoToLobby(*this);
    CloseDuePopups(*this);
    EXPECT_EQ(Opened("EnterLobby") + Opened("ExitLobbyVictory"), 1);
}

TEST_F(OffersJourney, AWelcomeDealBoughtJustBeforeAKillIsDeliveredOnceAndEnds)
{
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    Tap("welcomeDealPopup > offerBuy");
    // The steps are tapped by hand here instead of through ConfirmPurchase, since the game must
    // die directly after the store's confirmation.
    Until("storeConfirm");
    Tap("storeConfirm");
    Kill();
    StartInLobby(*this);
    // Other popups may lie over the restored purchase after the start, so they are closed until
    // "collect" can be tapped.
    UntilOnTop("collect");
    EXPECT_TRUE(Sees("Your purchase was restored."));
    Tap("collect");
    UntilGone("purchasePopup");
    CloseDuePopups(*this);
    EXPECT_EQ(Delivered(), 1);
    EXPECT_FALSE(Sees("welcomeDealIcon"));
    EXPECT_EQ(Resolve<Kestrel::Template::Features::Offers::IOffersService>().GetOffer("WelcomeDeal"), nullptr);
}

TEST_F(OffersJourney, AWonLevelShowsTheRunningDealInTheWinPopup)
{
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    Tap("welcomeDealPopup > close");
    CloseDuePopups(*this);
    Tap("play");
    UntilBoardReady(*this);
    WinLevel(*this);
    Until("welcomeDealWin");
    Wait(1);
    Snap("offers-welcome-win.png");
    // The deal inside the win popup reports itself with the same event as the deal's own popup,
    // told apart by its place.
    EXPECT_EQ(Opened("WinPopup"), 1);
    SkipWinSequence(*this);
}

TEST_F(OffersJourney, TheConsolesTestSceneListsTheRunningDealsShowsTheirGraphicsAndFinishesOne)
{
    Options.Device.IsDevelopment = true;
    StartInLobby(*this, 16);
    UntilWelcomeDeal();
    // A deal's popup closes with the screen it opened on.
    Option("Open Offers Test Scene");
    Until("testOffers");
    UntilGone("welcomeDealPopup");
    Until("WelcomeDeal");
    EXPECT_EQ(TextOf("WelcomeDeal > offerId"), "WelcomeDeal");

    Tap("WelcomeDeal > showLobby");
    // The path under "spawnedViews" makes sure that the icon meant is the one the test scene made.
    Until("spawnedViews > welcomeDealIcon");
    Tap("WelcomeDeal > showMain");
    Until("welcomeDealPopup");
    Tap("welcomeDealPopup > close");
    UntilGone("welcomeDealPopup");
    Wait(0.5);
    Snap("offers-test-scene.png");
    Tap("clearViews");
    UntilGone("spawnedViews > welcomeDealIcon");

    // A variable's field shows its value after every action, and keeps it when what was typed is no whole number.
    const auto value = [this](const std::string& variable) {
        const std::string text = TextOf(variable + " > variableValue"); // the field's text, and its input's
        // With the text "-42 -42" this yields "-42". Without a space, find returns npos and the
        // whole text is returned.
        return text.substr(0, text.find(' '));
    };
    EXPECT_EQ(value("debug_offer_a"), "0");
    Tap("debug_offer_a > variablePlus");
    EXPECT_EQ(value("debug_offer_a"), "1");
    Tap("debug_offer_a > variableValue");
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_EQ(value("debug_offer_a"), "1");
    // Empties the field first. Typed behind what it held, as in "1-42", the new value would be no
    // whole number and would be refused.
    Key(Qt::Key_Backspace);
    Type("-42");
    Key(Qt::Key_Return);
    EXPECT_EQ(value("debug_offer_a"), "-42");
    Tap("debug_offer_b > variableMinus");
    EXPECT_EQ(value("debug_offer_b"), "-1");
    Snap("offers-test-scene-variables.png");

    Tap("WelcomeDeal > forceFinish");
    UntilGone("WelcomeDeal");
    Tap("back");
    UntilLobbyReady(*this);
    CloseDuePopups(*this);
    Wait(1);
    EXPECT_FALSE(Sees("welcomeDealIcon"));
}

TEST_F(OffersJourney, TheWeekendDealRunsOnlyInItsWindowEndsAtItsSecondPurchaseAndReturnsTheNextWeekend)
{
    StartInLobby(*this, 16);
    CloseDuePopups(*this);
    // The welcome deal takes the deals' place while it runs.
    dynamic_cast<Kestrel::Template::Features::Offers::IOffersServiceDebugger&>(
        Resolve<Kestrel::Template::Features::Offers::IOffersService>())
        .ForceFinishOffer("WelcomeDeal");
    // The test doesn't rely on the weekday its clock starts on. If that falls in the deal's
    // window, the deal is finished and three days pass, which brings the clock to a time outside
    // it.
    if (WeeklyDealRuns()) {
        // A cast to a reference throws std::bad_cast if the service has no debugger interface, so
        // the test would stop here instead of going on with a null pointer.
        dynamic_cast<Kestrel::Template::Features::Offers::IOffersServiceDebugger&>(
            Resolve<Kestrel::Template::Features::Offers::IOffersService>())
            .ForceFinishOffer("WeeklyDeal");
        Kill();
        Skip(3 * 86400);
        StartInLobby(*this);
        CloseDuePopups(*this);
    }
    EXPECT_FALSE(WeeklyDealRuns()) << "outside its window";

    // Read before the kill, because the clock service is resolved from the running game.
    const double toSaturday = UntilSaturday();
    Kill();
    Skip(toSaturday);
    StartInLobby(*this);
    UntilOnTop("weeklyDealPopup > offerBuy");
    Wait(1);
    Snap("offers-weekly-deal.png");
    BuyWeeklyDeal();
    CloseDuePopups(*this);
    // One purchase leaves the deal running, so its icon is still there to open it for the second
    // and last one.
    Tap("weeklyDealIcon");
    Until("weeklyDealPopup");
    BuyWeeklyDeal();
    CloseDuePopups(*this);
    UntilGone("weeklyDealIcon");
    EXPECT_FALSE(WeeklyDealRuns());

    // Before its end a start keeps it out; at the next weekend it runs again.
    Kill();
    Skip(3600);
    StartInLobby(*this);
    CloseDuePopups(*this);
    EXPECT_FALSE(WeeklyDealRuns());
    // The clock stands at about 01:01 on the Saturday, so the helper takes the seven-day case and
    // returns roughly 601,200 seconds, which is just under a week.
    const double toNextSaturday = UntilSaturday();
    Kill();
    Skip(toNextSaturday);
    StartInLobby(*this);
    Until("weeklyDealIcon");
    EXPECT_TRUE(WeeklyDealRuns());
}

TEST_F(OffersJourney, FromLevelTwentyFourTheNoAdsBundleTellsItsHoursFromTheRemoteSettings)
{
    StartInLobby(*this, 24);
    UntilOnTop("noAdsBundlePopup > offerBuy");
    Wait(1);
    Snap("offers-no-ads.png");
    // Comparing the whole sentence also catches a placeholder left unfilled where the 24 belongs.
    EXPECT_EQ(TextOf("noAdsBundlePopup > offerHint"), "No more ads, ever, and 24 hours of unlimited lives.");
    Tap("noAdsBundlePopup > close");
    UntilGone("noAdsBundlePopup");
}

} // namespace
} // namespace Testing
