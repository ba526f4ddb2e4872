/*
 * Times two paths of the pub/sub listener with Google Benchmark: sending one event through both
 * analytics listeners, and restoring from a very long restoration file. Both build a
 * `BenchmarkDevice` first, whose temporary folder holds the listener's files and whose runtime
 * drives the frames. The first times work done inside the send itself, as its loop steps no frame.
 * The second steps frames by hand and reports their longest, because the file is read beside the
 * frame loop and the figure of interest is what the drawing would feel.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Http.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/template/analytics/FirebaseAnalyticsListener.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

#include <benchmark/benchmark.h>

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::GooglePubSubAnalytics;

struct Player final : Kestrel::Template::UserData::IUserModelData {
    std::string UserId() const override { return "3f2504e0-4f89-41d3-9a0c-0305e82c3301"; }
    std::int64_t CreatedAt() const override { return 1'767'607'200; }
    std::int64_t InstallVersionCode() const override { return 1'000'000; }
    bool IsDev() const override { return false; }
    void SetIsDev(bool) override {}
    bool IsPayer() const override { return false; }
    void SetIsPayer(bool) override {}
};

struct Online final : Kestrel::Template::Features::InternetConnection::IInternetConnectionService {
    float GooglePingTime() const override { return 20; }
    bool HasAccessToInternet() const override { return true; }
    void Init() override {}
};

// Takes participants without keeping them and reports success at once, which is all the Firebase
// listener's constructor needs here.
struct NoReinitialization final : Kestrel::Platform::Reinitialization::IReinitializationService, Owner {
    void AddParticipant(Kestrel::Platform::Reinitialization::IReinitializationParticipant&) override {}
    void RemoveParticipant(Kestrel::Platform::Reinitialization::IReinitializationParticipant&) override {}
    Task<Kestrel::Platform::Reinitialization::ReinitializationParticipantResult> Reinitialize() override
    {
        co_return Kestrel::Platform::Reinitialization::ReinitializationParticipantResult::Success;
    }
    int ReinitializationProgressPercent() const override { return 0; }
};

/// A real data folder on a real clock, with the log silenced.
struct BenchmarkDevice {
    // The body runs after the members below are built, so the folder, clock and runtime exist by
    // the time the device opens.
    BenchmarkDevice() { OpenDevice({.DataDir = Folder.Path()}); }
    ~BenchmarkDevice() { EngineLog::SetConsole(Console); }

    const Files::TemporaryFolder Folder;
    SystemClock Clock;
    // Built from `Clock`, so it must stay declared after it; members are built in this order and
    // destroyed in reverse.
    const Runtime Run{Clock};
    // Silences the log and keeps the sink that was set before, which the destructor puts back.
    const LogSink Console = EngineLog::SetConsole([](const LogEvent&) {});
    Player User;
    TestAppTime Time;
};

/// From `Send` to the hosted service's record and the pub/sub queue and journal, with ten parameters and one value too
/// long for the hosted service. Budget: 100 microseconds.
void AnalyticsEventThroughBothListeners(benchmark::State& state)
{
    BenchmarkDevice device;
    auto& player = device.User;
    const auto& folder = device.Folder;
    NoReinitialization reinitialization;
    Hosted::Analytics::LocalHostedAnalytics hosted;
    Kestrel::Template::Analytics::FirebaseAnalyticsListener firebase(player, hosted, reinitialization);
    GooglePubSubAnalyticsListener pubsub(player, device.Time, folder.Path());
    // Declared after the listeners it refers to, so it is destroyed before them.
    Kestrel::Platform::Analytics::AnalyticsManager manager;
    manager.AddListener(firebase);
    manager.AddListener(pubsub);
    for (const auto& key : {"client_install_id", "is_test_device", "user_created_at", "app_version", "build_id"})
        manager.SetUserProperty(key, "3f2504e0-4f89-41d3");

    // `Init` is not called and no frame is stepped, so the queue grows with the iterations and no
    // request is part of the figure.
    for (auto _ : state) {
        auto event = manager.GetNewEvent("sublevel_completed");
        // Nine numbers, 0 to 8000, which with the long text below make the ten parameters.
        for (int index = 0; index < 9; ++index)
            event->AddParameter(Format("param_{0}", index), index * 1000);
        event->AddParameter("sub_level_info", std::string(240, 'x'));
        event->Send();
    }
}
// The fixed count bounds how far the queue and the journal grow, and keeps runs comparable.
BENCHMARK(AnalyticsEventThroughBothListeners)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

/// One restoration step over a file of 50,000 events, from the step's start to its cut, answered at once. The figure
/// is the longest frame meanwhile, which must not hold up the drawing; "step_ms" is the whole step.
void RestorationStepOver50000Lines(benchmark::State& state)
{
    BenchmarkDevice device;
    auto& player = device.User;
    auto& time = device.Time;
    const auto& folder = device.Folder;
    {
        // The writer lives in its own scope, so it is gone before a measured listener opens the
        // same folder.
        GooglePubSubAnalyticsListener writer(player, time, folder.Path());
        std::string lines;
        for (int index = 0; index < 50'000; ++index)
            lines += writer.FillEventData("level_started", {{"seq_num", ToText(index)}, {"lvl", "12"}}).ToBase64Json()
                + '\n';
        Files::Append(folder.Path() / "restoration.dat", lines);
    }
    const std::string url = "https://pubsub.bench.invalid/publish";
    int requests = 0;
    Http::Serve(url, [&](const HttpRequest&) {
        ++requests;
        return HttpResponse{.Body = "{}"};
    });
    TestConfigService config;
    config.Set("GooglePubSubAnalytics", Format(R"({{"PubSubUrl": "{0}", "RestoreChuckSize": 20}})", url));
    Online online;

    double longestFrame = 0;
    double step = 0;
    for (auto _ : state) {
        GooglePubSubAnalyticsListener listener(player, time, folder.Path());
        listener.InjectOptionalDependencies(online, config);
        // `requests` runs on across iterations, so each one compares against the count at its own
        // start.
        const auto before = requests;
        const Stopwatch whole;
        listener.Init();
        double longest = 0;
        // Up to the answer, and the frame in which the answered lines are cut.
        for (bool answered = false; !answered;) {
            // Read before the step: when a request arrives during one frame, the loop notices at
            // the top of the next and still runs that frame before it ends.
            answered = requests > before;
            const Stopwatch frame;
            // The runtime is told of a sixtieth of a second, but nothing waits for it; the
            // stopwatch takes the real time spent.
            Runtime::Current().Step(1.0 / 60);
            longest = std::max(longest, frame.ElapsedSeconds());
        }
        // Overwritten each time, so "step_ms" is the last iteration's, while `longestFrame` is the
        // longest over all five.
        step = whole.ElapsedSeconds();
        longestFrame = std::max(longestFrame, longest);
        // Takes seconds, and counts because the benchmark is registered with `UseManualTime`.
        state.SetIterationTime(longest);
    }
    state.counters["step_ms"] = step * 1000;
    state.counters["longest_frame_ms"] = longestFrame * 1000;
}
BENCHMARK(RestorationStepOver50000Lines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Testing
