/*
 * Checks the supervisor at three levels: the service's rules for passing calls on, the system's
 * choice of when to start and stop, and the desktop adapter's detection of a real stall. The first
 * two use an adapter that records its calls as strings. The last runs real frames with short times
 * and counts the entries in the crash report file.
 */
#include "engine/device/AppState.h"
#include "engine/device/JsonLinesRecorder.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/anrsupervisor/DesktopAnrSupervisorAdapter.h"
#include "kestrel/template/anrsupervisor/AnrSupervisorSystem.h"
#include "support/RuleTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace Kestrel::Platform::AnrSupervisor;
using namespace Kestrel::Template::Features::AnrSupervisor;
using Kestrel::Platform::Advertising::AdvertisingType;

struct RecordedAdapter final : IAnrSupervisorAdapter {
    void Create() override { Calls.push_back("Create"); }
    void Create(float check, float wait, float send) override
    {
        // The arguments are part of the string, so a swapped or altered value fails the
        // comparison.
        Calls.push_back(Format("CreateWithParams {0} {1} {2}", check, wait, send));
    }
    void Start() override { Calls.push_back("Start"); }
    void Stop() override { Calls.push_back("Stop"); }
    void GenerateAnr() override { Calls.push_back("TestGenerateAnr"); }

    std::vector<std::string> Calls;
};

using Calls = std::vector<std::string>;
using AnrSupervisorTest = RuleTest;

TEST_F(AnrSupervisorTest, OnlyAnEnabledConfigurationCreatesTheSupervisorAndOnlyOnce)
{
    RecordedAdapter adapter;
    AnrSupervisorService service(adapter);
    // A missing configuration is an error, unlike a disabled one, which is accepted and has no
    // effect.
    EXPECT_THROW(service.Create(nullptr), ArgumentException);
    const AnrSupervisorServiceConfig disabled(true, 3.5f, 1, 0.5f);
    service.Create(&disabled);
    service.Start();
    service.GenerateAnr();
    // With a disabled configuration neither Start nor GenerateAnr reaches the adapter.
    EXPECT_TRUE(adapter.Calls.empty());

    const AnrSupervisorServiceConfig enabled(false, 3.5f, 1, 0.5f);
    service.Create(&enabled);
    // The repeated call must leave no second "CreateWithParams" in the list below.
    service.Create(&enabled);
    service.Start();
    service.Stop();
    service.GenerateAnr();
    EXPECT_EQ(adapter.Calls, (Calls{"CreateWithParams 3.5 1 0.5", "Start", "Stop", "TestGenerateAnr"}));
}

TEST_F(AnrSupervisorTest, InAdsOnlyModeOnlyFullScreenAdsAreWatched)
{
    RecordedAdapter adapter;
    AnrSupervisorService service(adapter);
    const AnrSupervisorServiceConfig enabled(false, 3.5f, 1, 0.5f);
    service.Create(&enabled);
    Kestrel::Platform::Advertising::EmptyAdvertisingManagerCallbacks ads;
    AnrSupervisorSystem system(service, ads, Logger());
    system.Init(AnrSupervisorRemoteConfig{.OnlyAds = true});
    // Init alone starts nothing in this mode; the watch waits for an ad.
    EXPECT_EQ(adapter.Calls, Calls{"CreateWithParams 3.5 1 0.5"});

    // The banner pair adds no calls. The video gives "Start" and "Stop", and the interstitial,
    // still open at the check, gives the last "Start".
    ads.AdUnitDisplayRequested.Invoke("banner", AdvertisingType::Banner, "lobby");
    ads.AdUnitHidden.Invoke("banner", AdvertisingType::Banner);
    ads.AdUnitDisplayRequested.Invoke("video", AdvertisingType::RewardedVideo, "booster");
    ads.AdUnitHidden.Invoke("video", AdvertisingType::RewardedVideo);
    ads.AdUnitDisplayRequested.Invoke("full", AdvertisingType::Interstitial, "level_end");
    EXPECT_EQ(adapter.Calls, (Calls{"CreateWithParams 3.5 1 0.5", "Start", "Stop", "Start"}));

    RecordedAdapter wholeTime;
    AnrSupervisorService always(wholeTime);
    always.Create(&enabled);
    // A temporary is enough here, since in this mode Init starts the service and subscribes to
    // nothing.
    AnrSupervisorSystem(always, ads, Logger()).Init(AnrSupervisorRemoteConfig{});
    EXPECT_EQ(wholeTime.Calls, (Calls{"CreateWithParams 3.5 1 0.5", "Start"}));
}

TEST_F(AnrSupervisorTest, AFrameThatStandsIsReportedButTimeBetweenFramesIsNot)
{
    const auto reports = [] { return JsonLinesRecorder("crash-reports").ReadAll().size(); };
    DesktopAnrSupervisorAdapter adapter(Logger{});
    // Times are in seconds: check every 0.02, wait 0.05 for a response, send after 0.01. This
    // keeps the test short.
    adapter.Create(0.02f, 0.05f, 0.01f);
    adapter.Start();
    StepFrames(5);
    // At 300 ms the pause is six times the response wait, but it falls between frames and must not
    // count as a hang.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    StepFrames(5);
    EXPECT_EQ(reports(), 0);

    adapter.GenerateAnr();
    StepFrames(2);
    // An assertion that ends the test, because the next line reads the first report.
    ASSERT_EQ(reports(), 1);
    const Json report = JsonLinesRecorder("crash-reports").ReadAll()[0];
    EXPECT_EQ(report["name"].AsString(), "ANR");
    EXPECT_GE(report["stood"].AsDouble(), 0.05);
    // Compares processor time with elapsed time: a stall of 0.2 seconds must show less than 0.1 on
    // the processor.
    EXPECT_LT(report["ranOnCpu"].AsDouble(), report["stood"].AsDouble() / 2) << "it slept, as on a busy disk";

    // Stopped, or in the background, the game is not watched.
    adapter.Stop();
    adapter.GenerateAnr();
    StepFrames(2);
    adapter.Start();
    AppState::Current().SetPaused(true);
    adapter.GenerateAnr();
    StepFrames(2);
    // The count is still the one from before, so neither the stopped nor the paused stall was
    // reported.
    EXPECT_EQ(reports(), 1);
}

} // namespace
} // namespace Testing
