/*
 * Runs purchases against a simulated store and checks rewards, events, analytics and saved state
 * together. The store's fault setting and the answer to the payment sheet steer each outcome, and
 * Launch stands for a restart of the game. A purchase answered while its request is open is
 * granted directly. One that finishes later, or in another launch, shows up in m_Restored instead
 * and does not change the coin balance.
 */
#include "kestrel/template/payments/ProcessingPaymentStorage.h"
#include "kestrel/template/payments/tests/PaymentsTest.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = PaymentAsyncResultState;

// The form in which a restored purchase is recorded: the place, then its rewards as JSON in
// brackets.
constexpr auto RestoredCoins = R"(coins_1[{"Type":"Coins","Amount":500}])";

class PaymentServiceTest : public PaymentsTest {
protected:
    void RecordEvents()
    {
        auto& events = Payments().Events();
        events.PurchaseProcessStarted.Subscribe(this, [this] { m_Events.push_back("started"); });
        events.PurchaseProcessEnded.Subscribe(this, [this] { m_Events.push_back("ended"); });
        events.ProductPurchaseInitiated.Subscribe(this, [this](const PaymentServiceEventsData::Purchase& purchase) {
            m_Events.push_back(Format("initiated {0}", purchase.IsInitiatedByUser));
        });
        // Also notes the coin balance at the moment of the event, which proves that the reward was
        // granted before the purchase was announced.
        events.ProductPurchased.Subscribe(this, [this](const PaymentServiceEventsData::Purchase& purchase) {
            m_Events.push_back(Format("purchased {0} {1}", purchase.IsInitiatedByUser, Coins().CoinsAmount()));
        });
    }

    // Leaves a purchase pending in the store, which completes it 60 seconds later. The fault is
    // reset so that later purchases behave normally. A failed assertion leaves just this helper,
    // so the calling test would carry on with the fault still set.
    void BuyDeferred(const std::string& offer, PaymentExtraArgs extraArgs = {})
    {
        SetStore(&StoreSettings::Fault, StoreFault::Defer);
        ASSERT_EQ(Buy(offer, std::move(extraArgs)), State::Deferred);
        SetStore(&StoreSettings::Fault, StoreFault::None);
    }

    std::vector<std::string> m_Events;
};

TEST_F(PaymentServiceTest, APurchaseIsGrantedThenAnnouncedAndReported)
{
    Launch();
    RecordEvents();
    const auto request = Request("coins_1", {{"source", "lobby"}, {"id", "mine"}});
    // The entry is saved before the store answers, keyed by store id, so that a restart can still
    // tell which place the purchase came from.
    EXPECT_EQ(Stored<ProcessingPaymentStorage>(),
        R"({"m_Storage":{"wayfarer.coins_1":{"VirtualId":"coins_1","Place":"coins_1","OnceRewarded":false}},)"
        R"("m_Delivered":[]})");

    EXPECT_EQ(Await(request)->Rewards, (PaymentRewardsList{{"Coins", 500}}));
    EXPECT_THAT(m_Events, ElementsAre("started", "initiated False", "purchased True 500", "ended"));
    EXPECT_THAT(m_Reasons, ElementsAre("coins_1"));
    // Once delivered, the pending entry is gone and the transaction id is remembered to recognise
    // a repeated delivery.
    EXPECT_EQ(Stored<ProcessingPaymentStorage>(), R"({"m_Storage":{},"m_Delivered":["transaction-1"]})");
    EXPECT_TRUE(m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>().IsPayer());
    EXPECT_EQ(m_Analytics.Last("payment_completed"),
        (RecordedAnalytics::Params{{"id", "mine"}, {"product_place", "coins_1"}, {"sku", "wayfarer.coins_1"},
            {"reward", "{\n  \"Coins\": 500\n}"}, {"price_base", "0.99"}, {"local_currency_code", "USD"},
            {"local_revenue_gross", "0.99"}, {"source", "lobby"}, {"transaction_Id", "transaction-1"},
            {"order_Id", "order-1"}}));

    Buy("coins_1");
    // The ids of the first transaction must not leak into the events of the second purchase.
    EXPECT_FALSE(m_Analytics.Last("payment_started").contains("transaction_Id"));
    EXPECT_EQ(m_Analytics.Last("payment_completed").at("transaction_Id"), "transaction-2");
}

TEST_F(PaymentServiceTest, FailuresCarryTheStoresReasonAndLeaveNothingBehind)
{
    Launch();
    m_SheetAnswer = TaskFromResult(false);
    EXPECT_EQ(Buy("coins_1"), State::Canceled);
    EXPECT_EQ(m_Analytics.Names().back(), "payment_canceled");

    m_SheetAnswer = TaskFromResult(true);
    m_Log.ExpectError("The store was told to throw");
    // Pairs each store fault with the message reported for it. A declined payment also carries the
    // store's own detail after the colon, and an exception in the store is reported as Unknown.
    for (const auto& [fault, message] : {std::pair{StoreFault::Decline, "PaymentDeclined:Not authorised"},
             {StoreFault::Unavailable, "PurchasingUnavailable"}, {StoreFault::Throw, "Unknown"}}) {
        SetStore(&StoreSettings::Fault, fault);
        EXPECT_EQ(Buy("coins_1"), State::Failed);
        EXPECT_EQ(m_Analytics.Last("payment_failed").at("error_message"), message);
        // A failed purchase leaves no pending entry and no delivery behind.
        EXPECT_EQ(Stored<ProcessingPaymentStorage>(), R"({"m_Storage":{},"m_Delivered":[]})");
    }
    EXPECT_THAT(m_Reasons, IsEmpty());
    EXPECT_THROW(Payments().Purchase(nullptr), ArgumentException);

    SetStore(&StoreSettings::Fault, StoreFault::None);
    EXPECT_EQ(Buy("no_ads"), State::Purchased);
    // This product can be owned once, so a second purchase is refused by the store as a duplicate.
    EXPECT_EQ(Buy("no_ads"), State::Failed);
    EXPECT_EQ(m_Analytics.Last("payment_failed").at("error_message"), "DuplicateTransaction");
}

TEST_F(PaymentServiceTest, AnAnswerSettlesOnlyThePurchaseOfItsOwnProduct)
{
    Launch();
    BuyDeferred("coins_1", {{"source", "early"}});
    RecordEvents();

    // Keeps the payment sheet open until SetResult is called, so other answers can arrive in the
    // meantime.
    TaskCompletionSource<bool> sheet;
    m_SheetAnswer = sheet.GetTask();
    const auto open = Request("coins_2");
    StepFrames(3);
    // While coins_2 is open, both another product and a second request for coins_2 fail without
    // disturbing it.
    EXPECT_EQ(Buy("coins_3"), State::Failed);
    EXPECT_EQ(Buy("coins_2"), State::Failed);
    // Completes the deferred coins_1. It must be matched by product, with its own "early"
    // arguments, and must not settle the open coins_2.
    Skip(60);
    EXPECT_THAT(m_Restored, ElementsAre(RestoredCoins));
    EXPECT_EQ(m_Analytics.Last("payment_completed").at("source"), "early");
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_THAT(m_Events, ::testing::Not(::testing::Contains("ended")));

    sheet.SetResult(true);
    EXPECT_EQ(Await(open)->Rewards, (PaymentRewardsList{{"Coins", 1600}}));
    // The balance holds the 1600 of coins_2 alone, because the 500 of coins_1 went to the
    // restoration listener.
    EXPECT_EQ(Coins().CoinsAmount(), 1600);
    EXPECT_EQ(m_Events.back(), "ended");
}

TEST_F(PaymentServiceTest, AFailedSecondAttemptDoesNotCostWhatWasPaidBefore)
{
    Launch();
    BuyDeferred("coins_1");
    // The product already has a pending payment. This failure must not erase the saved entry that
    // the first payment needs to be restored.
    EXPECT_EQ(Buy("coins_1"), State::Failed);

    SetStore(&StoreSettings::Fault, StoreFault::Stall);
    Launch();
    // The same must hold after a restart and with a store that does not respond.
    EXPECT_EQ(Buy("coins_1"), State::Failed);

    SetStore(&StoreSettings::Fault, StoreFault::None);
    Launch();
    // The deferral has not run out yet, so an empty list here means the purchase is still pending,
    // not lost.
    EXPECT_THAT(m_Restored, IsEmpty());
    Skip(60);
    Launch();
    EXPECT_THAT(m_Restored, ElementsAre(RestoredCoins));
}

TEST_F(PaymentServiceTest, WhatCannotBeAttributedGrantsNothing)
{
    Launch();
    BuyDeferred("coins_1");
    // Wipes the record that ties the store id to a place. When the payment completes, nothing says
    // what to grant, so the purchase is logged and ignored.
    Store<ProcessingPaymentStorage>("{}");
    Launch();
    m_Log.ExpectError("Can't find product for: storeId = wayfarer.coins_1, virtualId = , place =");
    Skip(60);
    EXPECT_THAT(m_Restored, IsEmpty());
    EXPECT_TRUE(m_Log.Contains("Product virtual id is empty. Ignoring event."));
}

TEST_F(PaymentServiceTest, APurchaseThatTheStoreDeliversAgainAfterACrashIsGrantedOnce)
{
    Launch();
    // The starting balance is kept so that the checks measure the change rather than a fixed
    // total.
    const std::int64_t coins = Coins().CoinsAmount();
    ASSERT_EQ(Buy("coins_1"), State::Purchased);
    ASSERT_EQ(Coins().CoinsAmount(), coins + 500);
    // Killed after the game had saved the delivery, before the store marked the transaction finished.
    StoreLedger ledger = StoreLedger::Read();
    ledger.Transactions.back().IsFinished = false;
    ledger.Write();

    Launch();
    EXPECT_EQ(Coins().CoinsAmount(), coins + 500);
    EXPECT_THAT(m_Restored, IsEmpty());
    EXPECT_TRUE(m_Log.Contains("Already delivered: wayfarer.coins_1, transaction transaction-1"));
    // The repeat grants nothing but is still marked finished, otherwise the store would deliver it
    // at every launch.
    EXPECT_TRUE(StoreLedger::Read().Transactions.back().IsFinished);

    // Only the last deliveries are kept.
    for (int purchase = 0; purchase < 25; ++purchase)
        Buy("coins_1");
    // These 25 purchases are transactions 2 to 26. The list is capped at 20 and drops the oldest,
    // so 7 to 26 remain.
    const Json stored = Json::Parse(Stored<ProcessingPaymentStorage>());
    EXPECT_EQ(stored["m_Delivered"].Elements().size(), 20u);
    EXPECT_EQ(stored["m_Delivered"].Elements().back().AsString(), "transaction-26");
}

TEST_F(PaymentServiceTest, ADamagedCatalogueSellsNothingAndLosesNothing)
{
    Launch();
    BuyDeferred("coins_1");
    // One second short of completion, so that the payment goes through during the launch with the
    // damaged catalogue.
    Skip(59);
    const std::string catalogue = m_Config.GetDataString("Payments").value();

    // A number where a list belongs makes the whole catalogue unreadable.
    m_Config.Set("Payments", R"({"Products": 5})");
    m_Log.ExpectError("Can't read the catalogue");
    Launch();
    Advance(5);
    EXPECT_FALSE(Payments().Available());
    EXPECT_THAT(Payments().Database().GetProductsForPlace("coins_1"), IsEmpty());

    m_Config.Set("Payments", catalogue);
    Launch();
    // The payment completed while no product was known, and it is restored once the catalogue can
    // be read again.
    EXPECT_THAT(m_Restored, ElementsAre(RestoredCoins));
}

TEST_F(PaymentServiceTest, AnUpdatedCatalogueReachesTheStoreAfterTheOpenPurchase)
{
    Launch();
    SetStore(&StoreSettings::Listings, decltype(StoreSettings::Listings){{"new", {.Title = "New", .Price = 3}}});
    TaskCompletionSource<bool> sheet;
    m_SheetAnswer = sheet.GetTask();
    // The result is not awaited, since the purchase has to stay open while the catalogue changes.
    Request("coins_1");

    Json catalogue = Json::Parse(m_Config.GetDataString("Payments").value());
    catalogue["Products"].Add(Json::Parse(R"({"LinkId": "new", "StoreId": "new"})"));
    m_Config.Set("Payments", catalogue.Dump());
    m_Config.Update();
    Advance(1);
    // The store is not asked about the new product while a purchase is open.
    EXPECT_FALSE(Payments().GetProductLocalInfo("new"));

    // Cancelling ends the purchase, and the postponed fetch follows.
    sheet.SetResult(false);
    Advance(1);
    EXPECT_EQ(Payments().GetProductLocalInfo("new").value().LocalizedPriceString, "$3.00");
    // The catalogue has not changed since, so a further update must not fetch again.
    m_Config.Update();
    Advance(1);
    EXPECT_EQ(m_Log.Count("Fetch successful"), 1);
}

TEST_F(PaymentServiceTest, ADisabledServiceDoesNothing)
{
    // The setting has to be in place before the launch that reads it.
    Resources::Override("Configs/Payments/PaymentServiceSettingsAsset.json", R"({"m_IsEnabled": false})");
    Launch();
    EXPECT_FALSE(Await(Request("coins_1")));
    EXPECT_FALSE(Payments().Available());
    EXPECT_TRUE(m_Log.Contains("PurchaseAsync: Service is disabled"));
    // An empty ledger shows that the request never became a transaction in the store.
    EXPECT_THAT(StoreLedger::Read().Transactions, IsEmpty());
}

TEST_F(PaymentServiceTest, EveryShippedOfferHasAPlaceOfItsOwnAndTheStoresPrice)
{
    Launch();
    const auto places = Get<IPaymentDatabaseDebugger>().GetAllPlaces();
    // Without this check an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(places.empty());
    for (const std::string& place : places) {
        const auto offers = Payments().Database().GetProductsForPlace(place);
        ASSERT_EQ(offers.size(), 1u) << place;
        const PaymentProduct& product = offers[0]->Product;
        // Prices are floating point numbers, so they are compared with a small tolerance.
        EXPECT_NEAR(
            Payments().GetProductLocalInfo(product.StoreId()).value().LocalizedPrice, product.VirtualPrice, 1e-4);
    }
}

TEST_F(PaymentServiceTest, StatisticsFollowTheLastFivePurchases)
{
    Launch();
    const auto& properties = m_Analytics.UserProperties;
    // With no purchase yet the days are reported as -1, which can't be confused with a purchase
    // made today.
    EXPECT_EQ(properties.at("days_since_last_purchase"), "-1");
    EXPECT_EQ(properties.at("avg_5_purch_usd_approx"), "0.00");

    for (int pack = 1; pack <= 6; ++pack)
        Buy(Format("coins_{0}", pack));
    Skip(2.9 * 24 * 3600);
    // The properties are read after initializing again, so that the days that have passed are
    // counted.
    Reinitialize();
    EXPECT_EQ(properties.at("total_purchase_count"), "6");
    EXPECT_EQ(properties.at("ltv_iap_usd_approx"), "88.94");
    // The average covers packs 2 to 6: 88.94 less the 0.99 of the first pack is 87.95, and a fifth
    // of that is 17.59.
    EXPECT_EQ(properties.at("avg_5_purch_usd_approx"), "17.59");
    // Whole days count, so 2.9 days give 2.
    EXPECT_EQ(properties.at("days_since_last_purchase"), "2");
}

} // namespace
} // namespace Testing
