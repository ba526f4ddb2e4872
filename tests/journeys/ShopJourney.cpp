#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/lives/ILivesService.h"
#include "game/features/shoppopup/IShopPopupSystem.h"
#include "game/features/shoppurchasepopup/IShopPurchasePopupSystem.h"
#include "support/AdPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"

#include <QRectF>

namespace Testing {
namespace {

using namespace Features;

class ShopJourney : public Journey {
protected:
    void SetUp() override
    {
        StartInLobby(*this, 12);
        UntilStoreReady(*this);
    }

    CurrencyCoins::ICurrencyCoinsService& Coins() { return Resolve<CurrencyCoins::ICurrencyCoinsService>(); }
    std::string ShopPlace() { return Analytics("payment_popup_opened").back().at("popup_game_place"); }

    void Open(const std::string& place)
    {
        Resolve<ShopPopup::IShopPopupSystem>().ShowPopup(place);
        Until("shop");
        Wait(3);
    }

    void CloseShop()
    {
        Tap("shop > close");
        UntilGone("shop");
        Wait(0.5);
    }

    /// They are shown once each, in this order, and none lies on another.
    void ExpectList(const std::vector<std::string>& places)
    {
        QRectF previous;
        for (const auto& place : places) {
            ASSERT_EQ(FindAll(place).size(), 1U) << place;
            const QRectF rect = Find(place).WorldRect();
            EXPECT_TRUE(
                rect.top() >= previous.bottom() || (rect.top() == previous.top() && rect.left() >= previous.right()))
                << place;
            previous = rect;
        }
    }
};

TEST_F(ShopJourney, TooFewCoinsOpenASmallShopThatGrowsAndSellsCoins)
{
    EXPECT_FALSE(Coins().TryChargeCoins("Magnet_used", 1000));
    Until("booster_pack");
    EXPECT_EQ(ShopPlace(), "booster");
    EXPECT_FALSE(Sees("coins_4"));

    Tap("previousOffer");
    Wait(0.5);
    EXPECT_TRUE(CanTap("explorer_pack > buy"));
    Drag({800, 400}, {300, 400}, 0.2);
    Wait(0.5);
    EXPECT_TRUE(CanTap("booster_pack > buy"));
    Wait(5);
    EXPECT_TRUE(CanTap("traveller_pack > buy")) << "It turns by itself";

    Tap("moreOffers");
    Wait(4);
    EXPECT_FALSE(Sees("moreOffers"));
    ExpectList({"starter_pack", "free_coins", "coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6",
        "no_ads", "traveller_pack", "explorer_pack", "voyager_pack", "booster_pack", "lives_pack", "weekly_pass"});

    Tap("coins_4 > buy");
    ConfirmPurchase(*this);
    UntilGone("shop");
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
    Wait(2);
    Tap("coins_1 > buy");
    Until("No connection");
    Tap("purchaseOkay");
    CloseShop();
    EXPECT_EQ(TextOf("coins"), "300");
}

TEST_F(ShopJourney, ALimitedPackSellsOutAndAVideoPaysCoins)
{
    Tap("openShop");
    Tap("starter_pack > buy");
    EXPECT_EQ(ShopPlace(), "main");
    ConfirmPurchase(*this);
    Tap("collect");
    UntilGone("purchasePopup");
    EXPECT_TRUE(Resolve<Lives::ILivesService>().HasInfinityLives());

    Tap("openShop");
    UntilAdReady(*this, "shop_free_coins");
    Tap("free_coins > watch");
    EXPECT_FALSE(Sees("starter_pack"));
    WatchAd(*this);
    Wait(3);
    EXPECT_EQ(TextOf("shop > coins"), "1,900");
}

TEST_F(ShopJourney, ARefillWithoutCoinsOpensTheShopOverTheLivesPopup)
{
    Coins().TryChargeCoins("Test_used", 300);
    Resolve<Lives::ILivesService>().AddLives("Test_used", -5);
    Tap("lives");
    Tap("refill");
    Until("lives_pack");
    EXPECT_EQ(ShopPlace(), "lives");
    CloseShop();
    EXPECT_TRUE(CanTap("refill"));
}

TEST_F(ShopJourney, FaultySettingsCostOnlyTheEntriesConcerned)
{
    m_Log.ExpectError("\"Views\" has no entry for \"coins_2\"");
    m_Log.ExpectError("\"Containers\" has no entry for \"nowhere\"");
    m_Log.ExpectError("The shop has no entries for the place \"lives\"");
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

    Open("booster");
    Tap("moreOffers");
    Wait(3);
    EXPECT_TRUE(CanTap("coins_1 > buy"));
    EXPECT_FALSE(Sees("traveller_pack"));
    CloseShop();
}

TEST_F(ShopJourney, NobodyWaitsForAPurchasePopupThatWasClosedFirst)
{
    const auto shown = Resolve<ShopPurchasePopup::IShopPurchasePopupSystem>().ShowAndWaitPopup(true);
    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup("PurchasePopup/Prefabs/PurchasePopup");
    EXPECT_NO_THROW(Await(shown, 2));
}

} // namespace
} // namespace Testing
