/*
 * Checks the service's answers for one feature in both counting modes, with an advertising place
 * that can always be displayed. Settings are given as JSON, so fields left out keep their
 * defaults, which some cases rely on.
 */
#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingService.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/internetconnection/InternetConnectionServiceInitCommand.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Features::ShopPopupRelatedAdvertising;

// Accepts only the first place registered below, so an allowed answer also shows that the second
// registration did not replace it.
struct ReadyAdvertising : Ads::EmptyAdvertisingService {
    bool IsPlaceCanBeDisplayed(const std::string& place) const override { return place == "get_booster"; }
};

class ShopAdsTest : public EconomyTest {
protected:
    static constexpr int Price = 100;

    ShopAdsTest()
    {
        Start<Kestrel::Template::Features::InternetConnection::InternetConnectionServiceInitCommand>();
        m_Container.Bind<Ads::IAdvertisingService>().To<ReadyAdvertising>();
        m_Service = &m_Container.Create<ShopPopupRelatedAdvertisingService>(m_Storage);
        m_Service->RegisterFeature("Boosters", "get_booster");
        m_Service->RegisterFeature("Boosters", "ignored");
    }

    void Use(const char* settings)
    {
        m_Service->SetActiveSettings("Boosters", Deserialize<ShopPopupRelatedAdvertisingSettings>(settings));
    }
    void ShowShop() { m_Service->IncreaseShopPopupDisplayedCount("Boosters"); }
    bool IsAllowed(bool checkModes = true) { return m_Service->CanUseAdsForBooster("Boosters", Price, checkModes); }

    ShopPopupRelatedAdvertisingServiceStorage m_Storage;
    IShopPopupRelatedAdvertisingService* m_Service = nullptr;
};

TEST_F(ShopAdsTest, LaterAttemptsNeedFewerVisitsAndOnlyThePoorAreOffered)
{
    // No settings have been given yet, which refuses even without the count.
    EXPECT_FALSE(IsAllowed(false));
    Use(R"({"AttemptCounterSettings": [{"AttemptFrom": 0, "AttemptShopPopupDisplayLimit": 2}, {"AttemptFrom": 3, "AttemptShopPopupDisplayLimit": 1}]})");
    m_Levels.ChangeAttempt({}, 2);
    ShowShop();
    // Attempt 2 still falls under the row from 0, which needs two displays; there has been one.
    EXPECT_FALSE(IsAllowed());
    EXPECT_TRUE(IsAllowed(false));
    m_Levels.ChangeAttempt({}, 3);
    // The same single display meets the limit of 1 that holds from attempt 3.
    EXPECT_TRUE(IsAllowed());
    m_Service->ResetShopPopupDisplayedCount("Boosters");
    EXPECT_FALSE(IsAllowed());

    Coins().AddCoins("Test_reward", Price);
    // The balance now covers the price, so leaving out the count does not help.
    EXPECT_FALSE(IsAllowed(false));
    Use(R"({"AlwaysActivateForAds": true})");
    EXPECT_TRUE(IsAllowed());
}

TEST_F(ShopAdsTest, ATimeWindowIsNotResetButExpires)
{
    Use(R"({"TimeWindowCounterIsActive": true, "TimeWindowCounterSettings": {"TimeWindowSeconds": 60, "TimeWindowShopPopupDisplayLimit": 2}})");
    ShowShop();
    Skip(59);
    // At second 59 the window is still active, so the count becomes 2, and the reset that follows
    // leaves it alone.
    ShowShop();
    m_Service->ResetShopPopupDisplayedCount("Boosters");
    EXPECT_TRUE(IsAllowed());
    Skip(1);
    // At second 60 the window is over; this display opens a new one with a count of 1, below the
    // limit of 2.
    ShowShop();
    EXPECT_FALSE(IsAllowed());

    Use(R"({"TimeWindowCounterIsActive": true, "TimeWindowCounterSettings": {"TimeWindowSeconds": 60}})");
    // The limit defaults to 0, so no displays are needed.
    EXPECT_TRUE(IsAllowed());
    Use(R"({"TimeWindowCounterIsActive": true, "TimeWindowCounterSettings": {}})");
    // The length is 0 as well, and that is judged first, so the answer turns to no.
    EXPECT_FALSE(IsAllowed());
}

} // namespace
} // namespace Testing
