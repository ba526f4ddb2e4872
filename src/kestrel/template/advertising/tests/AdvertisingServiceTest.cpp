#include "engine/core/Resources.h"
#include "hosted/admediation/LocalAdMediation.h"
#include "hosted/analytics/IHostedAnalytics.h"
#include "kestrel/platform/sessioncounter/ISessionCounterService.h"
#include "kestrel/template/advertising/AdvertisingContainers.h"
#include "kestrel/template/advertising/AdvertisingPlacementMonitor.h"
#include "kestrel/template/advertising/AdvertisingServiceConfigAutoUpdater.h"
#include "kestrel/template/advertising/AdvertisingServiceFactory.h"
#include "kestrel/template/advertising/AdvertisingServiceInitCommand.h"
#include "kestrel/template/advertising/EmptyAdvertisingService.h"
#include "kestrel/template/conditions/ConditionVariable.h"
#include "kestrel/template/conditions/ConditionsService.h"
#include "support/EconomyTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Advertising;
using namespace Kestrel::Template::Conditions;
using Hosted::AdMediation::LocalAdMediation;
using Kestrel::Platform::SessionCounter::ISessionCounterService;
using enum AsyncAdvertisingShowResult;
using Kestrel::Platform::Advertising::IAsyncAdvertisingManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds odd entries on purpose. The second unit with the key "r" must lose to the first, a unit's
// type may be given by name or by number, "banner" lists a unit that it will not use, and "off"
// must not appear among the places. "coins" and "pair" share the unit "video" but have separate
// limits.
constexpr auto Config = R"({
    "AwaitFullInitialization": true,
    "SystemPlacementsSettings": {},
    "AdUnits": [
        {"Key": "i", "AndroidAdUnit": "inter"},
        {"Key": "r", "AndroidAdUnit": "video", "Type": "RewardedVideo"},
        {"Key": "r2", "AndroidAdUnit": "video2", "Type": 2},
        {"Key": "b", "AndroidAdUnit": "strip", "Type": "Banner"},
        {"Key": "r", "AndroidAdUnit": "ignored"}
    ],
    "Placements": [
        {"PlaceId": "coins", "AdUnitsKeys": ["r"], "ViewTimeout": 60, "DailyViewLimit": 2, "Rewards": [{"Coins": 10}]},
        {"PlaceId": "pair", "AdUnitsKeys": ["r", "r2"], "MainUnitWeight": -5, "Rewards": [{"Coins": 1}]},
        {"PlaceId": "system", "AdUnitsKeys": ["i"], "IsSystemPlace": true},
        {"PlaceId": "banner", "AdUnitsKeys": ["i", "b"], "Rewards": [{"Coins": 1}]},
        {"PlaceId": "off", "AdUnitsKeys": ["i"], "IsActive": false}
    ]})";

// Tests set Number before Launch() to choose the session.
struct FixedSession final : ISessionCounterService {
    std::int64_t Number = 1;

    std::int64_t SessionNumber() override { return Number; }
    void Init(std::int64_t) override {}
    void InteractionOccured() override {}
    void DisableSaving() override {}
};

// Keeps the network out of the results: a failed load in these tests comes from the mediation.
struct AlwaysOnline final : IInternetConnectionService {
    float GooglePingTime() const override { return 20; }
    bool HasAccessToInternet() const override { return true; }
    void Init() override {}
};

struct RecordedHostedAnalytics final : Hosted::Analytics::IHostedAnalytics {
    std::vector<std::string> Events;

    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetConsent(const Hosted::Analytics::ConsentMap&) override {}

    void LogEvent(const std::string& name, const std::vector<Hosted::Analytics::Parameter>& parameters) override
    {
        // Flattens an event into one line, its name followed by " name=value" for each parameter,
        // so that a whole event compares as one string.
        std::string line = name;
        for (const auto& parameter : parameters)
            line += std::visit(
                [&](const auto& value) { return Format(" {0}={1}", parameter.Name, value); }, parameter.Value);
        Events.push_back(line);
    }
};

class AdvertisingServiceTest : public EconomyTest {
protected:
    AdvertisingServiceTest()
    {
        m_Conditions.RegisterVariableProvider(m_NoAdsVariable);
        m_Container.Bind<IConditionsService>().FromReference(m_Conditions);
        m_Container.Bind<ISessionCounterService>().FromReference(m_Session);
        m_Container.Bind<IInternetConnectionService>().To<AlwaysOnline>();
        m_Container.Bind<Hosted::Analytics::IHostedAnalytics>().FromReference(m_Hosted);
        m_Config.Set("AdsConfig", Config);
    }

    /// Also a restart.
    void Launch()
    {
        // The old run has to be gone before the next is built. Assigning alone would construct the
        // new container first, and two runs would exist at once.
        m_Run.reset();
        m_Run = std::make_unique<Container>(&m_Container);
        Start<AdvertisingServiceInitCommand>(*m_Run);
        // Gives the service time to start and the first ads time to load.
        Advance(0.2);
    }

    void SetSystemSettings(std::string_view settings)
    {
        // The doubled braces are literal ones for Format(). The setting is read at the next
        // Launch().
        m_Config.Patch("AdsConfig", Format("{{\"SystemPlacementsSettings\": {0}}}", settings));
    }

    // Waits until the ad is closed or refused, then a little longer so that the next ad can load.
    // Two calls in a row therefore test the limits and not the loading.
    AsyncAdvertisingShowResult Watch(const std::string& place, IAdvertisingService::CallbackWithReward callback = {})
    {
        const auto result = Await(Ads().ShowPlace(place, std::move(callback)));
        Advance(0.2);
        return result;
    }

    // Looked up on each call, because Launch() replaces the run; a reference kept across a restart
    // would dangle.
    IAdvertisingService& Ads() { return m_Run->Resolve<IAdvertisingService>(); }
    IAdvertisingServiceDebugger& Debugger() { return m_Run->Resolve<IAdvertisingServiceDebugger>(); }
    LocalAdMediation& Mediation() { return m_Run->Resolve<LocalAdMediation>(); }

    bool m_OwnsNoAds = false;
    // The lambda reads the flag at each evaluation, so a test can flip it without a restart.
    ConditionVariable m_NoAdsVariable{"is_no_ads_forever", [this] { return m_OwnsNoAds; }};
    ConditionsService m_Conditions{Logger()};
    FixedSession m_Session;
    RecordedHostedAnalytics m_Hosted;
    // Declared last and so destroyed first, while the fixture's services that the run refers to
    // still exist.
    std::unique_ptr<Container> m_Run;
};

TEST_F(AdvertisingServiceTest, OnlyAWatchedAdPaysAndThePlaceKeepsItsOwnRewards)
{
    Launch();
    // Changes the reward in place, which would spoil the place's own rewards if the service passed
    // them on without copying.
    Rewards().AddRewardPreProcessor(this, [](const std::string&, Reward& reward) { reward.Amount *= 3; });
    int rewarded = 0;
    Ads().PlaceWasRewarded.Subscribe(this, [&] { ++rewarded; });

    const auto closed = Ads().ShowPlace("pair");
    // Stops partway through the ad, so that closing it counts as a view without a reward.
    Advance(1);
    Mediation().CloseAd();
    EXPECT_EQ(Await(closed), ShownWithoutReward);
    EXPECT_EQ(rewarded, 0);

    EXPECT_EQ(Watch("pair"), Shown);
    // The place pays 1 coin, and the processor above triples it.
    EXPECT_EQ(Coins().CoinsAmount(), 3);

    RewardsList handed;
    Watch("pair", [&](const std::string&, const RewardsList& rewards) { handed = rewards; });
    // Still 1 and not 3, so the earlier payment worked on a copy.
    EXPECT_EQ(handed.at(0)->Amount, 1);
    // With a callback the rewards are handed over instead of granted, so the balance does not
    // move.
    EXPECT_EQ(Coins().CoinsAmount(), 3);
    // The two completed views raised the event, with or without a callback; the closed one did
    // not.
    EXPECT_EQ(rewarded, 2);
}

TEST_F(AdvertisingServiceTest, APlaceShowsOneAdAtATimeAndPrefersItsUnitsByWeight)
{
    Launch();
    const auto first = Ads().ShowPlace("pair");
    Advance(0.5);
    // The place gives its main unit "video" a weight of -5, so "video2" goes first.
    EXPECT_EQ(Mediation().Playing()->UnitId, "video2");
    // Result() is read without waiting: the second request is refused at once and not queued.
    EXPECT_EQ(Ads().ShowPlace("pair").Result(), NotShown);
    EXPECT_EQ(Await(Ads().ShowPlace("system")), NotShown) << "Another place is answered too";
    EXPECT_EQ(Await(first), Shown);
    EXPECT_EQ(Coins().CoinsAmount(), 1);
}

TEST_F(AdvertisingServiceTest, LimitsLastOverRestartsAndADayEndsAtTheNextStart)
{
    Launch();
    Watch("coins");
    // A view is left for today, but the 60-second timeout of the first is still running.
    EXPECT_EQ(Watch("coins"), NotShown);
    Skip(20);
    Launch();
    // 60 seconds less the 20 skipped; the moment of the view was saved, so the restart does not
    // begin the timeout anew.
    EXPECT_NEAR(Ads().GetTimeoutForPlace("coins"), 40, 1);
    EXPECT_EQ(Ads().GetDailyViewsForPlace("coins"), 1);
    EXPECT_TRUE(Ads().IsPlaceCanBeDisplayed("pair")) << "It shares the unit, not the limits";

    // With the 20 seconds before the restart this completes the 60, so the second and last view of
    // the day is allowed.
    Skip(40);
    EXPECT_EQ(Watch("coins"), Shown);
    Skip(24 * 3600);
    // A full day has passed, yet the count is not renewed while the run lasts; the next launch
    // restores both views.
    EXPECT_FALSE(Ads().IsPlaceAvailableByLimits("coins"));
    Launch();
    EXPECT_EQ(Ads().GetDailyViewsForPlace("coins"), 2);
}

TEST_F(AdvertisingServiceTest, TheLaunchTimeoutIsChosenBySession)
{
    struct Case {
        std::string Table;
        int Session;
        int Seconds;
    };
    // In the first table session 2 falls between the keys 1 and 3 and gets 60, while session 9
    // lies beyond the last key and gets 30. Session 4 comes before the key 5 and has no timeout.
    // With 5 written ahead of 1, session 1 gets 60 but session 2 gets 0.
    for (const Case& test : std::vector<Case>{{R"({"1": 60, "3": 30})", 2, 60}, {R"({"1": 60, "3": 30})", 9, 30},
             {R"({"5": 60})", 4, 0}, {R"({"5": 20, "1": 60})", 1, 60}, {R"({"5": 20, "1": 60})", 2, 0}}) {
        SetSystemSettings(R"({"LaunchDisplayTimeoutsPerSession": )" + test.Table + "}");
        m_Session.Number = test.Session;
        Launch();
        // The timeout is measured against Time::Real(), so the time already elapsed comes off,
        // down to 0 at the least. With 60 seconds and 0.4 elapsed, 59.6 rounds to 60.
        EXPECT_EQ(Ads().GetTimeoutForPlace("system"), std::max(std::lround(test.Seconds - Time::Real()), 0L))
            << test.Table << test.Session;
        // The launch timeout holds back system places and leaves the others alone.
        EXPECT_EQ(Ads().GetTimeoutForPlace("coins"), 0);
        EXPECT_EQ(Ads().GetTimeoutForPlace("banner"), 0);
    }
}

TEST_F(AdvertisingServiceTest, TheTimeoutBetweenSystemPlacesFollowsSessionAndViews)
{
    SetSystemSettings(R"({"GlobalTimeoutIncludesAllPlaces": true, "TimeoutBetweenPlacements": [
        {"SessionNumberFrom": 5, "Timeout": 30}, {"SessionNumberFrom": 1, "Timeout": 60},
        {"SessionNumberFrom": 1, "AdDisplaysFrom": 2, "Timeout": 120}]})");
    Launch();
    // "pair" is no system place, but GlobalTimeoutIncludesAllPlaces lets its view start the shared
    // timeout as well.
    Watch("pair");
    EXPECT_NEAR(Ads().GetTimeoutForPlace("system"), 60, 1);
    // After the first system view the timeout is still 60; after the second, the entry with
    // AdDisplaysFrom 2 applies and gives 120.
    for (const int timeout : {60, 120}) {
        Skip(60);
        EXPECT_EQ(Watch("system"), Shown);
        EXPECT_NEAR(Ads().GetTimeoutForPlace("system"), timeout, 1);
    }

    m_Session.Number = 7;
    Launch();
    // Session 7 falls under the entry from session 5, although that one is listed first. The last
    // view is remembered over the restart, but the length of the timeout is chosen anew.
    EXPECT_NEAR(Ads().GetTimeoutForPlace("system"), 30, 1);
    // A new session number sets the count of views back to 0.
    EXPECT_EQ(Stored<AdvertisingSessionViewsData>(), R"({"SessionViews":0,"LastSessionNumber":7})");
}

TEST_F(AdvertisingServiceTest, FailedLoadsAreRetriedEverMoreSlowlyAndOutlastAnUpdate)
{
    // Leaves "system" as the one place, so that the events recorded below come from a single
    // retrying unit.
    m_Config.Patch("AdsConfig", R"({"Placements": [{"PlaceId": "system", "AdUnitsKeys": ["i"]}]})");
    Launch();
    std::vector<double> pauses;
    double failedAt = 0;
    auto& callbacks = m_Run->Resolve<IAdvertisingManagerCallbacks>();
    callbacks.AdUnitLoadFail.Subscribe(this, [&] { failedAt = Time::Real(); });
    // Measures from the latest failure to the next request. The first entry has no failure before
    // it, so the checks below start at index 1.
    callbacks.AdUnitLoadRequested.Subscribe(this, [&] { pauses.push_back(Time::Real() - failedAt); });

    Mediation().FailLoads = true;
    Mediation().ExpireLoadedAds();
    EXPECT_EQ(Watch("system"), NotShown);
    StepUntil([&] { return pauses.size() == 5; });
    // Each pause lies between half of its longest value and the whole of it, and that value
    // doubles each time. For 4.0 this accepts 3 plus or minus 1, with 0.05 to spare for the length
    // of a frame.
    for (const auto& [index, longest] : {std::pair{1, 2.0}, {2, 4.0}, {3, 8.0}, {4, 16.0}})
        EXPECT_NEAR(pauses[index], longest * 0.75, longest * 0.25 + 0.05);
    // A retry keeps the reason of the load that first failed.
    EXPECT_EQ(m_Analytics.Last("ad_load_failed").at("ad_request_trigger"), "ad_expired");

    Ads().InspectPlace("system");
    EXPECT_EQ(Json::Parse(m_Analytics.Last("ad_not_prepared").at("ad_units"))["inter"]["weight"], Json(100));

    // The update arrives during a pause between retries and must not cancel them: once loads
    // succeed again, the place has to recover without another call.
    m_Config.Update();
    Advance(4);
    Mediation().FailLoads = false;
    StepUntil([&] { return Ads().IsPlaceCanBeDisplayed("system"); }, 20);
}

TEST_F(AdvertisingServiceTest, AnUpdateWaitsForTheAdAndABadOneChangesNothing)
{
    Launch();
    EXPECT_TRUE(Await(Ads().ShowBanner()));
    const auto show = Ads().ShowPlace("coins");
    m_Config.Patch("AdsConfig",
        R"({"Placements": [{"PlaceId": "new", "AdUnitsKeys": ["r"], "DailyViewLimit": 9}, {"PlaceId": "top", "AdUnitsKeys": ["b"]}]})");
    m_Config.Update();
    Advance(1);
    // The ad for "coins" is still playing, so the new places have to wait until it is closed.
    EXPECT_FALSE(Ads().IsPlaceExists("new"));
    Await(show);
    Advance(0.5);
    // The view is paid by the configuration that it began under, although "coins" is gone by now.
    EXPECT_EQ(Coins().CoinsAmount(), 10);
    EXPECT_THAT(*Debugger().GetAllPlaces(), ElementsAre("new", "top"));
    // The place "banner" has been removed, but "top" uses the same unit, so the banner stays up.
    EXPECT_TRUE(Ads().IsBannerShowing());

    m_Log.ExpectError("The new configuration is rejected");
    m_Log.ExpectError("Can't read \"AdsConfig\"");
    // A null, broken JSON, an object without its lists, a placement without an id, and two
    // placements with one id. Each has to be turned down as a whole, leaving the previous places
    // in use.
    for (const char* bad : {"null", "[1", "{}", R"({"AdUnits": [], "Placements": [{}]})",
             R"({"AdUnits": [{}], "Placements": [{"PlaceId": "a"}, {"PlaceId": "a"}]})"}) {
        m_Config.Set("AdsConfig", bad);
        m_Config.Update();
        EXPECT_TRUE(Ads().IsBannerShowing()) << bad;
    }
    EXPECT_EQ(Watch("new"), Shown);
    // The limit of 9 less the one view, so the rejected updates did not cut the place off from its
    // unit's events.
    EXPECT_EQ(Ads().GetDailyViewsForPlace("new"), 8) << "The place still hears of its unit";
}

TEST_F(AdvertisingServiceTest, WithoutAConfigurationOrWithWildSavedValuesNobodyHangs)
{
    // Subtracting this timestamp from the present would overflow a signed 64-bit integer; the
    // place must still be free to show.
    Store<AdvertisingTimeoutData>(R"({"TimestampsForPlace": {"coins": -9223372036854775807}})");
    // A null table and a last check at the largest 64-bit value must not block the daily views
    // either.
    Store<AdvertisingDailyViewsData>(R"({"DailyViews": null, "LastDayCheckTime": 9223372036854775807})");
    Launch();
    EXPECT_EQ(Watch("coins"), Shown);

    m_Config.Remove("AdsConfig");
    m_Log.ExpectError("There are no ads in this run");
    Launch();
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_EQ(Watch("coins"), NotShown);
    // Result() needs a finished task, so a service that failed to start has to answer at once and
    // not wait for readiness.
    EXPECT_FALSE(Ads().ShowBanner().Result());
}

TEST_F(AdvertisingServiceTest, BuiltInSettingsFillWhatTheRemoteValueLeavesOut)
{
    Resources::Override("Configs/Advertising/AdvertisingSettingsObject.json", R"({"m_SdkKey": "key", "m_Additions": [
        {"$type": "AdvertisingSettingsAdditionBuiltinSystemPlacesSettings", "LaunchTimeoutsPerSession": [{"SessionNumber": 1, "Timeout": 90}]},
        {"$type": "AdvertisingSettingsAdditionBuiltinDebugSettings", "DebugMode": true},
        {"$type": "AdvertisingSettingsAdditionBuiltinPlacesSettings", "AdUnits": [{"Key": "x", "AndroidAdUnit": "extra"}],
            "Placements": [{"PlaceId": "coins", "AdUnitsKeys": ["x"]}, {"PlaceId": "own", "AdUnitsKeys": ["unknown", "x"]}]}]})");
    // A remote null counts as left out, which lets the built-in launch timeout of 90 apply below.
    SetSystemSettings("null");
    Launch();
    // The remote places come first in their own order, followed by "own", which exists only in the
    // built-in settings.
    EXPECT_THAT(*Debugger().GetAllPlaces(), ElementsAre("coins", "pair", "system", "banner", "own"));
    // The key "unknown" matches no unit and is skipped, without costing the place its valid one.
    EXPECT_THAT(*Debugger().GetAdUnitsForPlace("own"), ElementsAre("extra"));
    // Its interstitial "i" is left out, so the place keeps the banner unit alone.
    EXPECT_THAT(*Debugger().GetAdUnitsForPlace("banner"), ElementsAre("strip"));
    EXPECT_EQ(Ads().GetTimeoutForPlace("system"), 90);
    EXPECT_THAT(Mediation().Report(), testing::Not(testing::ContainsRegex("Verbose|Muted")));
    // "coins" is defined in both sources, and the remote one wins: its unit is "video" and not
    // "extra".
    EXPECT_EQ(Debugger().GetDetailedPlaceInfo("coins"),
        "PlaceId = coins\nIsSystemPlace = False\nMainUnitWeight = 100\nm_MainUnitId = video\nViewTimeout = 60\n"
        "DailyViewLimit = 2\nAdUnits = [\n(video - RewardedVideo)\n]\nRewards = [(Coins = 10)]\n");
}

TEST_F(AdvertisingServiceTest, TheBannerObeysALateHideAndTheConsole)
{
    Launch();
    const auto appearing = Ads().ShowBanner();
    m_Config.Update();
    // The hide comes while the banner is still on its way and must win, even with an update in
    // between. The pending task then ends with false.
    Ads().HideBanner();
    EXPECT_FALSE(Await(appearing));
    Advance(0.5);
    EXPECT_EQ(Mediation().VisibleBanner(), nullptr);

    Debugger().HideBannerBecauseOfConsole(true);
    // The place counts as shown while the console merely covers it, so the banner appears once the
    // console lets go.
    EXPECT_EQ(Watch("banner"), Shown);
    EXPECT_EQ(Mediation().VisibleBanner(), nullptr);
    Debugger().HideBannerBecauseOfConsole(false);
    EXPECT_NE(Mediation().VisibleBanner(), nullptr);
    // The configuration gives "banner" a reward of 1 coin, but showing a banner does not pay.
    EXPECT_EQ(Coins().CoinsAmount(), 0);

    Advance(0.1);
    Skip(LocalAdMediation::BannerRefreshSeconds);
    Advance(0.2);
    const auto refresh = m_Analytics.Last("ad_load_completed");
    EXPECT_EQ(refresh.at("ad_request_trigger"), "auto-refresh");
    // The service did not request this load, so there is no start from which to measure a
    // duration.
    EXPECT_FALSE(refresh.contains("ad_load_time"));
}

TEST_F(AdvertisingServiceTest, ReportsEachStepOfAnAd)
{
    Launch();
    // Drops the events of the launch, whose loads would otherwise come first in the list.
    m_Analytics.Clear();
    Watch("coins", [](auto, auto) {});
    // The order matters: the reward is reported before the ad is hidden, and the next load follows
    // the hiding.
    EXPECT_THAT(m_Analytics.Names(),
        ElementsAre("ad_display_requested", "ad_display_started", "ad_rewarded", "ad_hidden", "ad_load_requested",
            "ad_load_completed"));
    // The request trigger tells why the ad was loaded and the display trigger names the place that
    // showed it.
    EXPECT_EQ(Serialize(m_Analytics.Last("ad_rewarded")),
        R"({"ad_type":"RewardedVideo","ad_unit":"video","ad_request_id":"1","ad_request_trigger":"init_app","ad_display_trigger":"coins",)"
        R"("ad_display_time":"5","ad_NetworkName":"Sample Network","ad_CreativeIdentifier":"sample","ad_Revenue":"0.015",)"
        R"("ad_RevenuePrecision":"estimated","ad_DspName":"","ad_latency_info":"100"})");
    EXPECT_EQ(m_Analytics.Last("ad_load_requested").at("ad_request_trigger"), "ad_hidden");
    EXPECT_THAT(m_Hosted.Events,
        ElementsAre("ad_impression ad_platform=AppLovin ad_source=Sample Network ad_unit_name=video ad_format=REWARDED "
                    "value=0.015 currency=USD"));
}

TEST_F(AdvertisingServiceTest, AMonitorCountsDownTwiceASecond)
{
    // A view 58 seconds ago under a timeout of 60 leaves 2 seconds to count down.
    Store<AdvertisingTimeoutData>(
        Format("{{\"TimestampsForPlace\": {{\"coins\": {0}}}}}", m_AppTime.GetCurrentTimestamp() - 58));
    Launch();
    const auto monitor = m_Run->Instantiate<AdvertisingPlacementMonitor>();
    std::vector<std::int64_t> ticks;
    std::vector<int> views;
    monitor->PlaceTimeoutTickEvent.Subscribe(this, [&](auto, std::int64_t seconds) { ticks.push_back(seconds); });
    monitor->PlaceAvailableStateEvent.Subscribe(this, [&](auto, bool, int left) { views.push_back(left); });
    monitor->Start("coins");
    // A second start for the same place must not double the ticks.
    monitor->Start("coins");
    Advance(2.5);
    EXPECT_THAT(ticks, ElementsAre(2, 2, 1, 1, 0, 0)) << "Starting evaluates twice";
    // The place becomes available once, with both daily views left, because the saved data holds a
    // timestamp but no count.
    EXPECT_THAT(views, ElementsAre(2));

    monitor->Destroy();
    // "pair" plays ads too, but a destroyed monitor has to stay silent.
    Watch("pair");
    EXPECT_EQ(views.size(), 1);
}

TEST_F(AdvertisingServiceTest, TheShippedPlacesPayAsTheirCallersExpectAndSpareAnOwnerOfNoAds)
{
    // Replaces the fixture's small configuration with the one that TestConfigService reads, so the
    // checks hold for the real places.
    m_Config.Set("AdsConfig", *TestConfigService().GetDataString("AdsConfig"));
    Launch();
    // Lets the launch timeouts run out, so that a refusal below can come only from the conditions.
    Skip(600);
    m_OwnsNoAds = true;
    const auto places = *Debugger().GetAllPlaces();
    for (const std::string& place : places) {
        const auto facade = Ads().GetPlaceFacade(place);
        // System places and the banner appear without the player's choice, so owning no-ads has to
        // block them and leave the others available.
        const bool isForced = facade->SystemPlace() || place == "banner";
        EXPECT_EQ(Ads().IsPlaceCanBeDisplayed(place), !isForced) << place;
        EXPECT_EQ(facade->Rewards().empty(), isForced || place == "win_sequence") << place;
    }
    // The conditions are evaluated on each question, so the places return without a restart.
    m_OwnsNoAds = false;
    for (const std::string& place : places)
        EXPECT_TRUE(Ads().IsPlaceCanBeDisplayed(place)) << place;
}

TEST_F(AdvertisingServiceTest, TheMediationKnowsThePlayerAndAServiceWithoutItsToolsRefusesToStart)
{
    Launch();
    EXPECT_THAT(Mediation().Report(), HasSubstr("User: test-user\n"));

    const auto bare = AdvertisingServiceFactory().Create(m_Run->Resolve<IAsyncAdvertisingManager>());
    // Await() sits inside the lambda, so that an exception carried by the task is thrown where the
    // matcher can catch it. The message names the missing member.
    EXPECT_THAT([&] { Await(bare->Init(ReadAdvertisingConfig(m_Config))); },
        ThrowsMessage<ArgumentNullException>("m_Analytics"));
    EXPECT_FALSE(bare->IsInitialized());
}

/// Makes a service that knows no place, as a game without ads might.
struct QuietAdsFactory final : IAdvertisingServiceFactory {
    IAsyncAdvertisingManager* Manager = nullptr;
    std::shared_ptr<IAdvertisingService> Made;

    std::shared_ptr<IAdvertisingService> Create(IAsyncAdvertisingManager& manager) override
    {
        Manager = &manager;
        // Keeps a share of the service, so the test can compare it with what the container
        // resolves.
        return Made = std::make_shared<EmptyAdvertisingService>();
    }
};

TEST_F(AdvertisingServiceTest, AFactoryBoundBeforehandChoosesTheService)
{
    QuietAdsFactory factory;
    // Bound in the parent container ahead of Launch(), so that the start-up command picks it up in
    // place of its own choice.
    m_Container.Bind<IAdvertisingServiceFactory>().FromReference(factory);
    Launch();

    EXPECT_EQ(factory.Manager, &m_Run->Resolve<IAsyncAdvertisingManager>());
    EXPECT_EQ(&Ads(), factory.Made.get());
    // The two interfaces are unrelated, so it takes a dynamic_cast to get from one to the other.
    // Both bindings have to lead to the same object.
    EXPECT_EQ(&Debugger(), dynamic_cast<IAdvertisingServiceDebugger*>(factory.Made.get()));
    EXPECT_FALSE(Ads().IsPlaceExists("coins"));
    EXPECT_EQ(Watch("coins"), NotShown);
}

} // namespace
} // namespace Testing
