/*
 * Drives the payment service against a store that fails, stalls, lacks its services or changes
 * platform, and checks the outcome through purchase states, analytics events, log lines and the
 * store's ledger. The usual path is to write the store settings, launch, and then let time or
 * frames pass. Tests that need a second situation write new settings and launch again.
 */
#include "engine/device/AppState.h"
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapterHelpers.h"
#include "kestrel/template/payments/tests/PaymentsTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::PaymentsStore;
using State = PaymentAsyncResultState;

class StoreAdapterTest : public PaymentsTest {
protected:
    // Counts over the log so far, so the tests compare running totals.
    int Assists() const { return m_Log.Count("Assist will be performed"); }
};

TEST_F(StoreAdapterTest, AStoreThatFailedIsNudgedEverLessOftenUntilItStarts)
{
    SetStore(&StoreSettings::Fault, StoreFault::Unavailable);
    Launch();
    EXPECT_EQ(m_Analytics.Last("payment_init_failed").at("error_code"), "0");
    int expected = 0;
    // Each wait is checked from both sides: 0.7 seconds after the start there is no nudge, at 1.3
    // there is one. The next ones follow at 3.3, 7.3, 15.3, 25.3 and 35.3 seconds, so the gap
    // doubles from 2 to 8 and then stays at 10.
    for (const double delay : {1.3, 2.0, 4.0, 8.0, 10.0, 10.0}) {
        Advance(delay - 0.6);
        EXPECT_EQ(Assists(), expected);
        Advance(0.6);
        EXPECT_EQ(Assists(), ++expected);
    }

    SetStore(&StoreSettings::Fault, StoreFault::None);
    // Coming back from a pause nudges the store at once. Only three frames pass before it is
    // available, far less than the ten seconds of the next regular wait.
    AppState::Current().SetPaused(true);
    AppState::Current().SetPaused(false);
    StepFrames(3);
    EXPECT_TRUE(Payments().Available());
    // Thirty seconds would hold several more nudges if they went on. The total stays at seven, six
    // from the loop and one from the resume.
    Advance(30);
    EXPECT_EQ(Assists(), expected + 1);
}

TEST_F(StoreAdapterTest, APurchaseWaitsForASilentStoreUnlessAssistanceIsOff)
{
    SetStore(&StoreSettings::Fault, StoreFault::Stall);
    Launch();
    // The fault is lifted without a new launch, so the purchase below has to outlast the stalled
    // start.
    SetStore(&StoreSettings::Fault, StoreFault::None);
    EXPECT_EQ(Buy("coins_1"), State::Purchased);

    // Overridden before the relaunch, so the new features start with assistance off.
    Resources::Override(
        "Configs/Payments/PaymentServiceSettingsAsset.json", R"({"m_DisableInitializationAssistance": true})");
    SetStore(&StoreSettings::Fault, StoreFault::Stall);
    Launch();
    // The result is read without `Await`, because the refusal has to be there at once.
    EXPECT_EQ(Request("coins_1").Result()->State, State::Failed);
    EXPECT_EQ(m_Analytics.Last("payment_failed").at("error_message"), "NotReady");
}

TEST_F(StoreAdapterTest, WithoutPlatformServicesNothingStarts)
{
    SetStore(&StoreSettings::Fault, StoreFault::NoServices);
    // Both errors are announced before the launch that logs them.
    m_Log.ExpectError("Exception while initializing Engine Services");
    m_Log.ExpectError("Init: engine services are not initialized");
    Launch();
    EXPECT_EQ(m_Analytics.Last("payment_init_failed").at("error_code"), "-103");
    EXPECT_EQ(Buy("coins_1"), State::Failed);
    EXPECT_TRUE(Payments().RestoreAsync().IsCompleted());
    // Missing services are not treated like a store that is down: no nudge has been logged.
    EXPECT_EQ(Assists(), 0);
}

TEST_F(StoreAdapterTest, OnlyADearerSubscriptionOfTheGroupIsAnUpgrade)
{
    m_Config.Set("Payments", R"({
        "Products": [
            {"LinkId": "gold", "StoreId": "gold", "Price": 9, "Type": "Subscription", "Group": "pass"},
            {"LinkId": "plain", "StoreId": "plain", "Price": 3, "Type": "Subscription", "Group": "pass"}],
        "ProductPlaces": {"shop": [
            {"Id": "gold", "LinkId": "gold", "Rewards": {"Coins": 9}},
            {"Id": "plain", "LinkId": "plain", "Rewards": {"Coins": 3}}]}})");
    // The type is spelled out because `SetStore` deduces its value, which a bare braced list does
    // not allow.
    SetStore(&StoreSettings::Listings, decltype(StoreSettings::Listings){{"gold", {}}, {"plain", {}}});
    Launch();
    // Dereferences the info unchecked, so it fits only ids that have subscription info.
    const auto daysLeft = [&](const char* id) { return Payments().GetSubscriptionInfo(id)->RemainedTime.TotalDays(); };

    Buy("plain");
    // Gold costs 9 and plain 3 in the same group, so this is an upgrade and ends plain at once.
    Buy("gold");
    EXPECT_EQ(m_Log.Count("will be upgraded"), 1);
    EXPECT_EQ(daysLeft("plain"), 0);

    // The same price is not dearer, so buying gold again counts as a downgrade. It still pays its
    // rewards: 3 + 9 + 9 = 21 coins.
    Buy("gold");
    EXPECT_EQ(m_Log.Count("will be downgraded"), 1);
    EXPECT_NEAR(daysLeft("gold"), 14, 0.01);
    EXPECT_EQ(Coins().CoinsAmount(), 21);
}

TEST_F(StoreAdapterTest, OnlyTheAppStoreRestoresAndAsksToBuy)
{
    Launch();
    Payments().SetPlatformSpecificFeature("ask_to_buy", true);
    // Outside the App Store the flag changes nothing, and the purchase completes.
    EXPECT_EQ(Buy("weekly_pass"), State::Purchased);
    EXPECT_TRUE(Payments().RestoreAsync().IsCompleted());
    EXPECT_FALSE(m_Log.Contains("OnRestoreStarted"));

    SetStore(&StoreSettings::Platform, StorePlatform::AppStore);
    Launch();
    // The pass bought before the relaunch comes back as a restored purchase, yet no rewards reach
    // the listener.
    Await(Payments().RestoreAsync());
    EXPECT_EQ(m_Log.Count("OnPurchaseFinished = wayfarer.weekly_pass, restoredFlag = True"), 2);
    EXPECT_EQ(Coins().CoinsAmount(), 300);
    EXPECT_TRUE(m_Restored.empty());

    // Set again because the relaunch brought a new service. The purchase now ends as deferred.
    Payments().SetPlatformSpecificFeature("ask_to_buy", true);
    EXPECT_EQ(Buy("coins_1"), State::Deferred);
}

TEST_F(StoreAdapterTest, BoundHooksHearOfTheirStore)
{
    struct Hooks : IPaymentServiceStoreAdapterGoogleCallbacks, IPaymentServiceStoreAdapterIosPromoPurchase {
        using Ids = std::optional<std::vector<std::string>>;
        bool ListenToServiceDisconnect() const override { return true; }
        void OnServiceDisconnect() override { ++Disconnects; }
        bool ListenToProductQueryFailed() const override { return false; }
        void OnProductQueryFailed(int) override {}
        // Stays pending until the test completes `Allowed`, which holds the promoted purchase
        // back.
        Task<> ProcessPromotionalPurchase(std::string) override { return Allowed.GetTask(); }
        Ids GetPromotionalStoreIds() const override { return std::vector<std::string>{"wayfarer.coins_1", "unknown"}; }
        // This is an empty optional, not an empty list.
        Ids GetPromotionalStoreIdsToDisable() const override { return {}; }

        int Disconnects = 0;
        TaskCompletionSource<> Allowed;
    };
    // Created and bound in the outer container, so the same object serves both launches.
    auto& hooks = m_Container.Create<Hooks>();
    m_Container.Bind<IPaymentServiceStoreAdapterGoogleCallbacks, IPaymentServiceStoreAdapterIosPromoPurchase>()
        .FromReference(hooks);

    SetStore(&StoreSettings::Fault, StoreFault::Unavailable);
    Launch();
    EXPECT_EQ(hooks.Disconnects, 1);

    // Starts from default settings instead of using `SetStore`, which would have kept the fault of
    // the first half.
    StoreSettings settings;
    settings.Platform = StorePlatform::AppStore;
    settings.Write();
    Launch();
    Get<Hosted::Store::LocalStore>().BuyFromStorePage("wayfarer.coins_1");
    // A whole second without a transaction shows that the purchase waits for the hook and not just
    // for a few frames.
    Advance(1);
    EXPECT_TRUE(StoreLedger::Read().Transactions.empty());
    hooks.Allowed.SetResult();
    StepFrames(3);
    EXPECT_EQ(StoreLedger::Read().Transactions.size(), 1u);
}

TEST_F(StoreAdapterTest, AReceiptThatDoesNotFitHasNoOrderId)
{
    // The receipts fail at different depths: "[1]" is no object, "{}" has no payload, the next
    // payload is not JSON, and the last one parses down to an inner object without an order id.
    for (const char* receipt : {"", "[1]", "{}", R"({"Payload": "no json"})", R"({"Payload": "{\"json\": \"{}\"}"})"})
        EXPECT_FALSE(Internal::TryExtractOrderId(receipt)) << receipt;
}

} // namespace
} // namespace Testing
