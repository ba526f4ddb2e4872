/*
 * Tests the manager, the request repeater and the task-based wrapper together, against an adapter
 * that notes requests and never answers. Each test plays the mediation service: it makes a call,
 * raises the adapter's event by hand, then checks the task, the events or the noted calls. Time is
 * driven by the test as well, with `Skip` passing the repeat delays and `StepFrames` delivering
 * what waits for the main thread.
 */
#include "kestrel/platform/advertising/AdvertisingManager.h"

#include "kestrel/platform/advertising/AdvertisingRequestsRepeater.h"
#include "kestrel/platform/advertising/AsyncAdvertisingManager.h"
#include "support/RuleTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace Kestrel::Platform::Advertising;
using enum AsyncAdvertisingShowResult;
using testing::ElementsAre;

// The ids must match those that the tests pass to the adapter's events, since an answer finds its
// unit by id.
const AdvertisingUnitModel Interstitial{"inter", AdvertisingType::Interstitial};
const AdvertisingUnitModel Rewarded{"video", AdvertisingType::RewardedVideo};
const AdvertisingUnitModel Banner{"strip", AdvertisingType::Banner, BannerAdvertisingUnitParameters()};

/// Notes the requests; the test gives the answers.
class ScriptedAdapter final : public IAdvertisingAdapter {
public:
    // In order, as a verb and an id. The three ad types share the verbs, so a banner's load is
    // noted as "load strip".
    std::vector<std::string> Calls;
    /// How many more times a unit is confirmed as loaded.
    int Confirmations = 1000;

    void Init(const AdvertisingAdapterConfig&) override {}
    void LoadInterstitial(const std::string& id) override { Calls.push_back("load " + id); }
    // Each query uses up one confirmation: with 1 left, the first query says loaded and the second
    // says not. Rewarded videos draw on the same count.
    bool IsInterstitialLoaded(const std::string&) override { return Confirmations-- > 0; }
    void ShowInterstitial(const std::string& id) override { Calls.push_back("show " + id); }
    void LoadBanner(const std::string& id, AdvertisingBannerPosition) override { LoadInterstitial(id); }
    void ShowBanner(const std::string& id) override { ShowInterstitial(id); }
    void HideBanner(const std::string& id) override { Calls.push_back("hide " + id); }
    void DestroyBanner(const std::string& id) override { Calls.push_back("destroy " + id); }
    float GetBannerHeight() override { return 50; }
    void LoadRewardedVideo(const std::string& id) override { LoadInterstitial(id); }
    bool IsRewardedVideoLoaded(const std::string& id) override { return IsInterstitialLoaded(id); }
    void ShowRewardedVideo(const std::string& id) override { ShowInterstitial(id); }
    void SetMuted(bool) override {}
    float GetScreenDensity() override { return 2; }
};

class AdvertisingManagerTest : public RuleTest {
protected:
    void Initialize()
    {
        const Task<> ready = m_Async.Init({});
        // Raised by hand before the await, because `ScriptedAdapter::Init` does nothing and the
        // task would go on waiting.
        m_Adapter.AdapterInitialized.Invoke();
        Await(ready);
    }

    // Later members are built from earlier ones, so this order must stay.
    ScriptedAdapter m_Adapter;
    AdvertisingRequestsRepeater m_Repeater{1, {1000, 16000}, Logger()};
    AdvertisingManager m_Manager{m_Adapter, m_Repeater, Logger()};
    // The manager is passed twice, once for its operations and once as the source of its
    // callbacks.
    AsyncAdvertisingManager m_Async{m_Manager, m_Manager, true, Logger()};
};

TEST_F(AdvertisingManagerTest, RefusesEverythingUntilTheAdapterIsReady)
{
    const Task<> ready = m_Async.Init({});
    m_Manager.LoadUnit(Interstitial, "early");
    EXPECT_EQ(m_Manager.GetBannerHeight(), 0);
    EXPECT_TRUE(m_Log.Contains("Can't call LoadUnit until manager is initialized"));
    EXPECT_THAT(m_Adapter.Calls, testing::IsEmpty());

    m_Adapter.AdapterInitialized.Invoke();
    Await(ready);
    EXPECT_EQ(m_Manager.GetBannerHeight(), 50);
    // Tried twice, to show that a refused `Init` does not clear the way for the next one.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(Await(m_Async.Init({})), InvalidOperationException);
}

TEST_F(AdvertisingManagerTest, AFailedLoadIsRepeatedOnceBeforeItIsReported)
{
    Initialize();
    std::vector<std::string> failures;
    m_Manager.AdUnitLoadFail.Subscribe(this, [&](auto, auto, const std::string& error) { failures.push_back(error); });

    const auto first = m_Async.LoadUnit(Rewarded, "test");
    // Joins the load under way, so the adapter still has a single call until the repeat.
    const auto joined = m_Async.LoadUnit(Rewarded, "test");
    m_Adapter.RewardedVideoLoadFailed.Invoke("video", {1, "first"});
    // The first repeat comes 1 to 2 s after the failure: 0.99 s is just too early, and 1.02 s more
    // makes 2.01 s, past the longest delay.
    Skip(0.99);
    EXPECT_EQ(m_Adapter.Calls.size(), 1);
    Skip(1.02);
    EXPECT_EQ(m_Adapter.Calls.size(), 2);

    // The one allowed repeat is used up, so this failure is final. Both tasks end, but the event
    // is raised once, and the first error is never reported.
    m_Adapter.RewardedVideoLoadFailed.Invoke("video", {2, "second"});
    EXPECT_FALSE(Await(first));
    EXPECT_FALSE(Await(joined));
    EXPECT_THAT(failures, ElementsAre("2: second"));

    const auto again = m_Async.LoadUnit(Rewarded, "test");
    // Leaves a repeat waiting, which the loaded event then overtakes. The 5 s skipped below would
    // be enough to run it, so a count of 3 (two calls from before and one here) proves that it was
    // cancelled.
    m_Adapter.RewardedVideoLoadFailed.Invoke("video", {3, "third"});
    m_Adapter.RewardedVideoLoaded.Invoke("video", {});
    EXPECT_TRUE(Await(again));
    Skip(5);
    EXPECT_EQ(m_Adapter.Calls.size(), 3) << "A load that succeeds cancels the repeat";
    EXPECT_FALSE(m_Manager.GetCallbackModelsCache("video")->Error);
}

TEST_F(AdvertisingManagerTest, DelaysDoubleUpToTheCapAndStartAgainAfterThirtyTwo)
{
    // Pairs a repeat with its longest delay, 1000 ms doubled that many times up to the cap: repeat
    // 3 gives 8000, while 5 would give 32000 and gets 16000. At 22 the uncapped product,
    // 4194304000, no longer fits a 32-bit int. The delay itself may lie anywhere from half the
    // longest to the whole.
    for (const auto& [repeat, longest] :
        {std::pair{1, 2000}, {3, 8000}, {5, 16000}, {22, 16000}, {31, 16000}, {32, 1000}}) {
        const int delay = BackOff{1000, 16000}.GetDelayMilliseconds(repeat);
        EXPECT_THAT(delay, testing::AllOf(testing::Ge(longest / 2), testing::Le(longest))) << repeat;
    }
}

TEST_F(AdvertisingManagerTest, AShowEndsAsItsCallbacksSay)
{
    Initialize();
    // Raising the loaded event is enough to make a unit showable, without a load request. The
    // answer must come after `ShowUnit`, so that there is a show for it to end.
    const auto show = [this](const AdvertisingUnitModel& unit, auto& loaded, const std::function<void()>& answer) {
        loaded.Invoke(unit.UnitId, {});
        const auto result = m_Async.ShowUnit(unit, "place");
        answer();
        return Await(result);
    };
    const auto close = [this] { m_Adapter.RewardedVideoHidden.Invoke("video", {}); };

    // Read without waiting: the show of a unit that is not loaded ends at once.
    EXPECT_EQ(m_Async.ShowUnit(Rewarded, "place").Result(), NotShown);
    EXPECT_EQ(show(Rewarded, m_Adapter.RewardedVideoLoaded, close), ShownWithoutReward);
    EXPECT_EQ(show(Rewarded, m_Adapter.RewardedVideoLoaded,
                  [&] {
                      m_Adapter.RewardedVideoReceivedReward.Invoke("video", {}, {});
                      close();
                  }),
        Shown);
    EXPECT_EQ(show(Rewarded, m_Adapter.RewardedVideoLoaded,
                  [&] { m_Adapter.RewardedVideoFailedToDisplay.Invoke("video", {}, {}); }),
        NotShown);
    // The adapter would still confirm the unit, so this is the manager's own state: a failed show
    // uses up the load.
    EXPECT_FALSE(m_Manager.IsUnitLoaded(Rewarded));
    EXPECT_EQ(
        show(Interstitial, m_Adapter.InterstitialLoaded, [&] { m_Adapter.InterstitialHidden.Invoke("inter", {}); }),
        Shown);

    m_Adapter.Calls.clear();
    // Needs no answer, since a banner's show ends without a callback.
    EXPECT_EQ(show(Banner, m_Adapter.BannerLoaded, [] {}), Shown);
    m_Async.HideUnit(Banner);
    EXPECT_TRUE(m_Manager.IsUnitLoaded(Banner));
    m_Async.DestroyUnit(Banner);
    EXPECT_FALSE(m_Manager.IsUnitLoaded(Banner));
    EXPECT_THAT(m_Adapter.Calls, ElementsAre("show strip", "hide strip", "destroy strip"));
}

TEST_F(AdvertisingManagerTest, AUnitThatExpiresAtTheLastMomentEndsItsShow)
{
    Initialize();
    m_Adapter.InterstitialLoaded.Invoke("inter", {});
    // The unit passes the first check and fails the next, before the adapter is asked to show it.
    // The task must still end, though no display event will come.
    m_Adapter.Confirmations = 1;
    EXPECT_EQ(Await(m_Async.ShowUnit(Interstitial, "place"), 1), NotShown);
    EXPECT_THAT(m_Adapter.Calls, testing::IsEmpty());
}

TEST_F(AdvertisingManagerTest, RevenueFromAnotherThreadReachesTheMainOneAndLeavesTheCacheWhole)
{
    constexpr int Reports = 500;
    Initialize();
    double total = 0;
    m_Manager.AdUnitRevenuePaidMainThreaded.Subscribe(
        this, [&, main = std::this_thread::get_id()](auto, auto, double revenue) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            total += revenue;
        });

    std::atomic<bool> isDone = false;
    std::thread sdk([&] {
        for (int report = 0; report < Reports; ++report) {
            // Each report has a name of its own length, 100 to 599 characters, stored in two
            // fields. A copy that mixed two reports would show as a mismatch in the loop below.
            const std::string name(100 + report, 'n');
            m_Adapter.BannerRevenuePaid.Invoke("strip", {.NetworkName = name, .Revenue = 1, .DspName = name});
        }
        isDone = true;
    });
    while (!isDone) {
        if (const auto models = m_Manager.GetCallbackModelsCache("strip"))
            EXPECT_EQ(models->Info->NetworkName, models->Info->DspName);
    }
    sdk.join();

    // Reports wait for a frame, so none has arrived yet although the thread has ended. The next
    // step delivers all 500, each worth 1.
    EXPECT_EQ(total, 0);
    StepFrames();
    EXPECT_EQ(total, Reports);
}

} // namespace
} // namespace Testing
