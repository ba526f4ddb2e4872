/*
 * Checks that what a player paid for arrives exactly once, even when the game restarts, a listener
 * fails or saved data is damaged. Three areas are covered: the guarantor that replays purchases to
 * listeners, the queue that hands restored rewards over one at a time, and daily subscription
 * rewards. Calling Launch again within a test plays the part of a restart, with saves and the
 * store's ledger carried over. The fixture's own lists survive it too, so their contents add up
 * over all launches of a test.
 */
#include "kestrel/template/payments/IPaymentLimitCounterService.h"
#include "kestrel/template/payments/guarantor/PaymentEventGuarantor.h"
#include "kestrel/template/payments/rewardsrestoration/PaymentRewardsRestorationServiceStorage.h"
#include "kestrel/template/payments/subscriptions/SubscriptionService.h"
#include "kestrel/template/payments/tests/PaymentsTest.h"

namespace Testing {
namespace {

using namespace Guarantor;
using namespace RewardsRestoration;
using namespace Subscriptions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PaymentGuarantorTest : public PaymentsTest {
protected:
    // Notes the transaction id of each purchase received, with " gone" added when the purchase no
    // longer has a product. Registering the same id twice within one launch throws.
    void Listen(const std::string& id = "Offers")
    {
        Get<IPaymentEventGuarantor>().RegisterProductPurchasedListener(id, [this](const auto& purchase) {
            m_Received.push_back(purchase.ExtraData.at("transaction_Id") + (purchase.Product ? "" : " gone"));
        });
    }

    std::vector<std::string> m_Received;
};

TEST_F(PaymentGuarantorTest, AKnownListenerGetsTheLastTenOnceAndANewOneNone)
{
    Launch();
    Buy("coins_1");
    Listen();
    // Steps frames before checking, so that a replay arriving a little later would still be
    // caught.
    StepFrames(2);
    EXPECT_THAT(m_Received, IsEmpty());
    EXPECT_THROW(Listen(), ArgumentException);
    EXPECT_THAT(Stored<PaymentEventGuarantorStorage>(),
        HasSubstr(R"([{"id":1,"vid":"coins_1","data":{"transaction_Id":"transaction-1","order_Id":"order-1"}}])"));

    Launch();
    // These are transactions 2 to 12. With the first purchase that makes twelve, of which the last
    // ten, 3 to 12, are replayed.
    for (int i = 0; i < 11; ++i)
        Buy("coins_1");
    // Removing the places means the replayed purchases can't find their product, yet they must
    // still be delivered.
    m_Config.Patch("Payments", R"({"ProductPlaces": {}})");
    // The second run proves the replay happens once: the list is never cleared, so a repeat would
    // bring it to 20.
    for (int run = 0; run < 2; ++run) {
        Launch();
        Listen();
        StepFrames();
        ASSERT_EQ(m_Received.size(), 10u);
    }
    EXPECT_EQ(m_Received.front(), "transaction-3 gone");
    EXPECT_EQ(m_Received.back(), "transaction-12 gone");
}

// The failing listener must neither block the other one nor get its purchases again after a
// restart.
TEST_F(PaymentGuarantorTest, AListenerThatThrowsCountsAsServed)
{
    Launch();
    Get<IPaymentEventGuarantor>().RegisterProductPurchasedListener(
        "Broken", [](const auto&) { throw InvalidOperationException("boom"); });
    Listen();
    m_Log.ExpectError("boom");
    Buy("starter_pack");
    Buy("coins_1");

    Launch();
    // Registers a working listener under the failed id. Both entries expected below came from the
    // first launch, so this one adds nothing.
    Listen("Broken");
    StepFrames();
    EXPECT_THAT(m_Received, ElementsAre("transaction-1", "transaction-2"));
    EXPECT_EQ(Get<IPaymentLimitCounterService>().GetCounter("starter_pack"), 1);
    EXPECT_EQ(Get<IPaymentLimitCounterService>().GetCounter("coins_1"), 0);
}

class PaymentRestorationTest : public PaymentsTest {
protected:
    IPaymentRewardsRestorationService& Restoration() { return Get<IPaymentRewardsRestorationService>(); }
    void Record(const std::string& place) { Get<IPaymentRewardsRestorationServiceRecorder>().RecordRewards(place, {}); }
    Task<> WaitUntilRestorationAvailable() override { return m_Wait(); }

    // Each entry waits one second by default, which lets a test stop between two entries. Tests
    // replace the function to make the wait fail or end at once.
    std::function<Task<>()> m_Wait = [] { return Wait::Seconds(1); };
};

TEST_F(PaymentRestorationTest, EntriesWaitForTheModeAndThenComeOneByOne)
{
    Launch();
    Restoration().SetReportingMode(PaymentRewardsRestorationServiceReportingMode::Accumulation);
    Record("a");
    Record("b");
    // Three seconds would be enough for both entries, so the empty list is due to the mode and not
    // to the wait.
    Advance(3);
    EXPECT_THAT(m_Restored, IsEmpty());

    Restoration().SetReportingMode(PaymentRewardsRestorationServiceReportingMode::Propagation);
    // Long enough for the wait of "a" but not for that of "b", which is still queued when the game
    // restarts.
    Advance(1.5);
    EXPECT_THAT(m_Restored, ElementsAre("a[]"));
    Launch();
    Advance(3);
    EXPECT_THAT(m_Restored, ElementsAre("a[]", "b[]"));
}

TEST_F(PaymentRestorationTest, AListenerThatLeavesOrFailsCostsNoEntry)
{
    Launch();
    Record("a");
    // The listener leaves while "a" is still waiting, so the entry has to stay in the queue.
    Restoration().SetListener(nullptr);
    Advance(2);

    // Without co_await or co_return this lambda is no coroutine: it throws when called instead of
    // returning a failed task.
    m_Wait = []() -> Task<> { throw InvalidOperationException("boom"); };
    m_Log.ExpectError("boom");
    Restoration().SetListener(this);
    Advance(2);
    // One error in two seconds shows that a failed entry is not retried in a loop.
    EXPECT_EQ(m_Log.Count("boom"), 1);

    // The wait now ends at once, so recording "b" delivers the kept "a" as well, in order and
    // without advancing time.
    m_Wait = [] { return Task<>(); };
    Record("b");
    EXPECT_THAT(m_Restored, ElementsAre("a[]", "b[]"));
}

TEST_F(PaymentRestorationTest, OnlyPaymentRewardsAreReadBack)
{
    const std::string coins =
        R"({"$type":"Kestrel.Template.Payments.PaymentReward, Kestrel.Template.Payments","Type":"Coins","Amount":5})";
    const auto queueOf = [](const std::string& rewards) {
        return R"({"m_StoredRewards":[{"PaymentPlace":"a","PaymentRewards":[)" + rewards + "]}]}";
    };
    // The queue holds a bare number, an object of a foreign type, an object without a type and one
    // valid reward. Just the last may survive, and writing it back must give the same text.
    Store<PaymentRewardsRestorationServiceStorage>(
        queueOf(R"(7,{"$type":"Some.Process, Some","Type":"Coins","Amount":9},{"Coins":9},)" + coins));
    m_Log.ExpectError("An exception has occured during deserialization in ListOfInterfacesConverter");
    EXPECT_EQ(PaymentRewardsRestorationServiceStorage::LoadModel()->ToString(), queueOf(coins));
}

using SubscriptionsTest = PaymentsTest;

TEST_F(SubscriptionsTest, OneThatFinishesAfterARestartPaysItsFirstDayOnce)
{
    Launch();
    Request("weekly_pass");
    // Stops once the store has recorded the transaction, while the purchase is still unanswered in
    // the game. The next launch has to finish it.
    StepUntil([] { return !StoreLedger::Read().Transactions.empty(); });
    Launch();
    // A further launch on the same day must add neither a restored purchase nor a second daily
    // reward.
    Launch();

    EXPECT_THAT(m_Restored, ElementsAre(R"(weekly_pass[{"Type":"InfinityLives","Amount":3600}])"));
    EXPECT_THAT(m_Reasons, ElementsAre("DailySubscription_weekly_pass"));
    // The pass runs until the last millisecond of the seventh day after its first reward date.
    EXPECT_EQ(Stored<SubscriptionServiceStorage>(),
        R"({"m_Models":[{"VirtualId":"weekly_pass","StoreId":"wayfarer.weekly_pass",)"
        R"("LastRewardDate":"2026-01-05T00:00:00","ExpirationDate":"2026-01-12T23:59:59.999","Rewards":[)"
        R"({"Type":"Coins","Amount":300,"Purpose":"Daily"},{"Type":"Undo","Amount":1,"Purpose":"Daily"}]}]})");
}

TEST_F(SubscriptionsTest, OnlyAnInitialisationWithAReadyStorePaysOrExpires)
{
    Launch();
    Buy("weekly_pass");
    Skip(24 * 3600);
    // A day is due by now, but with a stalled store the service can't initialize and pays nothing.
    SetStore(&StoreSettings::Fault, StoreFault::Stall);
    Launch();
    EXPECT_FALSE(Get<ISubscriptionService>().Initialized());
    EXPECT_EQ(Coins().CoinsAmount(), 300);

    SetStore(&StoreSettings::Fault, StoreFault::None);
    Launch();
    // The launch and this restart fall on the same day and together pay 300 once, from 300 to 600.
    Get<ISubscriptionServiceDebugger>().RestartInitialization();
    EXPECT_EQ(Coins().CoinsAmount(), 600);
    Get<ISubscriptionServiceDebugger>().RewindDailyCollectTime();
    Get<ISubscriptionServiceDebugger>().RestartInitialization();
    EXPECT_EQ(Coins().CoinsAmount(), 900);

    // Eight days after the purchase the pass has run out. The entry is dropped and the days missed
    // in between are not paid.
    Skip(7 * 24 * 3600);
    Launch();
    EXPECT_EQ(Coins().CoinsAmount(), 900);
    EXPECT_EQ(Stored<SubscriptionServiceStorage>(), R"({"m_Models":[]})");
}

TEST_F(SubscriptionsTest, AnEarlierSubscriberTakesTheRewardFromTheDefaultOne)
{
    struct Subscriber : ISubscriptionStateSubscriber {
        int Order() const override { return 50; }
        void CollectDailyReward(std::vector<SubscriptionCachedModel> due, ProcessSubscriptionDelegate collect) override
        {
            ++Calls;
            // Taking the first item with at() would throw on an empty list, so the test also
            // relies on being called only when something is due.
            collect(due.at(0));
        }
        void SubscriptionsExpired(std::vector<SubscriptionCachedModel>, ProcessSubscriptionDelegate) override {}

        int Calls = 0;
    } subscriber;

    Launch();
    Buy("weekly_pass");
    Skip(24 * 3600);
    Get<ISubscriptionService>().SubscribeForUpdates(subscriber, true);
    // The day changed after the last initialization, so subscribing finds nothing due yet.
    EXPECT_EQ(subscriber.Calls, 0);
    Get<ISubscriptionServiceDebugger>().RestartInitialization();
    EXPECT_TRUE(Get<ISubscriptionService>().AskForUpdate(subscriber));
    EXPECT_EQ(subscriber.Calls, 1);
    // Still the 300 of the purchase day: the default subscriber did not pay what was collected at
    // order 50.
    EXPECT_EQ(Coins().CoinsAmount(), 300);
}

} // namespace
} // namespace Testing
