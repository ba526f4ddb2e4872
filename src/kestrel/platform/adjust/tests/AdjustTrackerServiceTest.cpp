/*
 * Tests the tracker service against a recording adapter and a fixed table, and also the replaying
 * event that hands its last value to late subscribers. The adapter keeps the events that reach it
 * and lets a test decide when the ids arrive, the table holds a duplicate name and a once-only
 * event, and the modifier adds an install id. The real save model is used, so that a second load
 * plays the part of a restart.
 */
#include "kestrel/platform/adjust/AdjustInstallerEvents.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Adjust;

class RecordingAdapter final : public IAdjustTrackerAdapter {
public:
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override
    {
        SessionParameters.emplace_back(key, value);
    }
    void Track(const std::string& eventToken, const std::optional<AdjustTrackerParams>& params) override
    {
        Tracked.emplace_back(eventToken, params);
    }
    void TrackAdRevenue(AdjustTrackerAdRevenueSource, const AdjustTrackerAdRevenueParams&) override {}
    void TrackSubscription(const AdjustTrackerSubscriptionParams&) override {}
    Task<std::optional<std::string>> GetAdjustId() override { return AdjustId.GetTask(); }
    Task<std::optional<std::string>> GetAdvertisingId() override { return AdvertisingId.GetTask(); }
    Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() override
    {
        return TaskFromResult<std::optional<AdjustCampaignAttributionData>>(std::nullopt);
    }
    void SetPushToken(const std::string&) override {}

    std::vector<std::pair<std::string, std::string>> SessionParameters;
    std::vector<std::pair<std::string, std::optional<AdjustTrackerParams>>> Tracked;
    // Completed by the test, so the service's requests stay pending until SetResult is called.
    TaskCompletionSource<std::optional<std::string>> AdjustId;
    TaskCompletionSource<std::optional<std::string>> AdvertisingId;
};

class TableOf final : public IAdjustTrackerEntitiesProvider {
public:
    std::optional<std::vector<AdjustTrackerEntity>> GetAvailable() override
    {
        // Two rows share the name purchase and differ in token and TrackOnce, so a test can tell
        // which one was taken: a1 with repeats allowed, or a3 sent once.
        return std::vector<AdjustTrackerEntity>{
            {"purchase", "i1", "a1", false}, {"first_game_action", "i2", "a2", true}, {"purchase", "i3", "a3", true}};
    }
};

class InstallIdModifier final : public IAdjustTrackerParametersModifier {
public:
    std::optional<AdjustTrackerParams> ModifyParams(std::optional<AdjustTrackerParams> params) override
    {
        // Track may be called without params, and params may come without a map, so both are made
        // before the write.
        if (!params)
            params.emplace();
        if (!params->CallbackParameters)
            params->CallbackParameters.emplace();
        (*params->CallbackParameters)["client_install_id"] = "install-1";
        return params;
    }
};

class AdjustTrackerServiceTest : public FeatureTest {
protected:
    // The caller owns the service, while the fixture keeps the model, adapter, table and modifier
    // it refers to; a second call would replace the model under a service still in use.
    std::unique_ptr<AdjustTrackerService> MakeService()
    {
        m_Model = AdjustTrackOnceEventsSaveModel::LoadModel();
        auto service = std::make_unique<AdjustTrackerService>(LoggerCreator::ForChannel("AdjustTracker"), m_Adapter,
            m_Table, *m_Model, std::vector<IAdjustTrackerParametersModifier*>{&m_Modifier});
        return service;
    }

    RecordingAdapter m_Adapter;
    TableOf m_Table;
    InstallIdModifier m_Modifier;
    std::shared_ptr<AdjustTrackOnceEventsSaveModel> m_Model;
};

TEST_F(AdjustTrackerServiceTest, EventsGoByTheFirstRowOfTheirNameWithTheInstallIdAndTrackOnceHoldsOverRestarts)
{
    m_Log.ExpectError("Can't find tracker with name = nothing");
    const auto model = AdjustTrackOnceEventsSaveModel::LoadModel();
    AdjustTrackerService service(LoggerCreator::ForChannel("AdjustTracker"), m_Adapter, m_Table, *model,
        std::vector<IAdjustTrackerParametersModifier*>{&m_Modifier});
    // Thrown before the adapter is reached, so this call adds nothing to Tracked.
    EXPECT_THROW(service.Track("purchase", std::nullopt), InvalidOperationException);
    service.AddSessionCallbackParameter("user_id", "u1");
    service.Init();

    service.Track("purchase", AdjustTrackerParams{.Revenue = 9.99});
    service.Track("purchase", std::nullopt);
    service.Track("first_game_action", std::nullopt);
    service.Track("first_game_action", std::nullopt);
    service.Track("nothing", std::nullopt);
    // Five calls since Init, three sent: purchase twice as its first row allows repeats,
    // first_game_action once, and none for the unknown name.
    ASSERT_EQ(m_Adapter.Tracked.size(), 3u);
    EXPECT_EQ(m_Adapter.Tracked[0].first, "a1");
    EXPECT_EQ(m_Adapter.Tracked[2].first, "a2");
    // The second call passed no params, so this map exists only because the modifier made it.
    const auto& parameters = *m_Adapter.Tracked[1].second->CallbackParameters;
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters.at("client_install_id"), "install-1");
    EXPECT_EQ(m_Adapter.SessionParameters.size(), 1u);
    EXPECT_EQ(m_Log.Count("Track sent = first_game_action, trackOnce = True"), 1);

    // A fresh model stands for the restart: the name must come from the save, not from the first
    // service's list.
    const auto reloaded = AdjustTrackOnceEventsSaveModel::LoadModel();
    AdjustTrackerService restarted(LoggerCreator::ForChannel("AdjustTracker"), m_Adapter, m_Table, *reloaded,
        std::vector<IAdjustTrackerParametersModifier*>{});
    restarted.Init();
    restarted.Track("first_game_action", std::nullopt);
    // Still three, although restarted is a new service: the loaded list already holds
    // first_game_action.
    EXPECT_EQ(m_Adapter.Tracked.size(), 3u);
}

TEST_F(AdjustTrackerServiceTest, TheIdsAreAskedForOnceAtTheStartAndAwaitedUntilTheyCome)
{
    const auto service = MakeService();
    const auto early = service->GetAdjustId();
    EXPECT_TRUE(early.IsFaulted());
    EXPECT_THROW(early.Result(), InvalidOperationException);
    service->Init();
    const auto adjustId = service->GetAdjustId();
    const auto advertisingId = service->GetAdvertisingId();
    // Several frames without an answer show that the task really waits rather than ending with an
    // empty id.
    StepFrames(3);
    EXPECT_FALSE(adjustId.IsCompleted());
    // An answer of nothing still ends both waits; the adjust id stays nullopt and the advertising
    // id becomes an empty string.
    m_Adapter.AdjustId.SetResult(std::nullopt);
    m_Adapter.AdvertisingId.SetResult(std::nullopt);
    EXPECT_EQ(Await(adjustId), std::nullopt);
    EXPECT_EQ(Await(advertisingId), "");
}

TEST_F(AdjustTrackerServiceTest, TheInstallersEventsHandTheirLastValueToALateSubscriberOnceAndForgetNone)
{
    ReplayingEvent<std::string> links;
    const Owner early;
    const Owner late;
    std::vector<std::string> seenEarly;
    std::vector<std::string> seenLate;
    links.Subscribe(&early, [&](const std::string& link) { seenEarly.push_back("a:" + link); });
    // Subscribing again replaces the first handler.
    links.Subscribe(&early, [&](const std::string& link) { seenEarly.push_back(link); });
    links.Raise("wayfarer://one");
    // Subscribed after the raise, yet it gets the last link at once.
    links.Subscribe(&late, [&](const std::string& link) { seenLate.push_back(link); });
    // One entry without the "a:" prefix: the first handler was replaced, and the late subscription
    // did not raise the link again for early.
    EXPECT_EQ(seenEarly, std::vector<std::string>{"wayfarer://one"});
    EXPECT_EQ(seenLate, std::vector<std::string>{"wayfarer://one"});

    // What the installer does with a link or an attribution that is none: handed on, kept from later subscribers.
    links.Raise("");
    links.Forget();
    std::vector<std::string> seenLater;
    const Owner later;
    links.Subscribe(&later, [&](const std::string& link) { seenLater.push_back(link); });
    EXPECT_TRUE(seenLater.empty());
    // The empty link did reach the handler that was already subscribed.
    EXPECT_EQ(seenLate, (std::vector<std::string>{"wayfarer://one", ""}));
}

} // namespace
} // namespace Testing
