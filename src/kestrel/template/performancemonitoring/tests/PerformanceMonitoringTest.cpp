/*
 * Checks the monitors and the event built from their results, with made-up frames, device facts,
 * popup names and sensor readings in place of a running game. Results are mostly compared as
 * dumped JSON, so the names and order of members are fixed here along with the values.
 */
#include "engine/device/DeviceFacts.h"
#include "engine/scene/Input.h"
#include "kestrel/platform/performancemonitoring/PerformanceMonitors.h"
#include "kestrel/template/performancemonitoring/GamePerformanceMonitors.h"
#include "kestrel/template/performancemonitoring/PerformanceMonitoringInitCommand.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::PerformanceMonitoring;
using namespace Kestrel::Template::PerformanceMonitoring;

using PerformanceMonitoringTest = RuleTest;

TEST_F(PerformanceMonitoringTest, TheFrameRateIsCountedBySecondWithItsMedianAndMean)
{
    FPSMonitor monitor;
    const auto empty = monitor.CollectData()->Describe();
    EXPECT_EQ(empty.Dump(), R"({"FpsList":[],"AvgFps":0.0,"MedianFps":0.0})");
    for (const int frames : {60, 58, 61, 59}) {
        // All frames of a second carry no time except the last, which carries the whole second. A
        // round of 60 frames thus closes one second with a count of 60.
        for (int frame = 0; frame < frames; ++frame)
            monitor.CountFrame(frame + 1 == frames ? 1.0 : 0.0);
    }
    // Half a second completes nothing, so it adds no entry to the list.
    monitor.CountFrame(0.5);
    const Json result = monitor.CollectData()->Describe();
    EXPECT_EQ(result["FpsList"].Dump(), "[60,58,61,59]");
    // Sorted, the counts are 58, 59, 60 and 61: the lower of the two middle ones is expected as
    // the median, and the mean of 59.5 is expected as 59.
    EXPECT_EQ(result["MedianFps"].AsDouble(), 59);
    EXPECT_EQ(result["AvgFps"].AsDouble(), 59);
    EXPECT_EQ(monitor.CollectData()->Describe()["FpsList"].Size(), 0);
}

TEST_F(PerformanceMonitoringTest, TheBatteryIsComparedWithTheLastCollection)
{
    DeviceResources::Override(DeviceResources{.ResidentBytes = 10,
        .AllocatedBytes = 8,
        .BatteryLevel = 0.8f,
        .BatteryStatus = "Discharging",
        .BatteryTemperature = 30});
    // Both monitors must be built between the two overrides, as the first one gives the values
    // they compare with: 0.8 to 0.78 is a drain of 0.02, and 30 to 31.5 a rise of 1.5.
    BatteryUsageMonitor battery;
    BatteryTemperatureMonitor temperature;
    DeviceResources::Override(DeviceResources{.ResidentBytes = 10,
        .AllocatedBytes = 8,
        .BatteryLevel = 0.78f,
        .BatteryStatus = "Charging",
        .BatteryTemperature = 31.5f});
    const Json drain = battery.CollectData()->Describe();
    EXPECT_NEAR(drain["BatteryDrain"].AsDouble(), 0.02, 1e-6);
    EXPECT_TRUE(drain["IsCharging"].AsBool());
    const Json heat = temperature.CollectData()->Describe();
    EXPECT_FLOAT_EQ(static_cast<float>(heat["CurrentTemperature"].AsDouble()), 31.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(heat["TemperatureDelta"].AsDouble()), 1.5f);
    EXPECT_EQ(MemoryUsageMonitor().CollectData()->Describe().Dump(),
        R"({"TotalReservedMemory":10,"TotalAllocatedMemory":8})");
    // Lifted again, so the made-up device does not reach other tests.
    DeviceResources::Override(std::nullopt);
}

TEST_F(PerformanceMonitoringTest, PopupKeysAreShortenedAndKeptApart)
{
    PopupOpenResult result;
    // The three long names share their last 15 characters, so the second and third need a counter.
    // The last name is 15 characters long and stays as it is.
    result.LoadTime["Shop/Popups/MainPopupX"] = 1;
    result.LoadTime["Other/Popups/MainPopupX"] = 2;
    result.LoadTime["Third/Popups/MainPopupX"] = 3;
    result.LoadTime["ExactlyFifteen!"] = 4;
    EXPECT_EQ(PopupOpenMonitor::OptimizePopupResult(result).Describe().Dump(),
        R"({"LoadTime":{"pups/MainPopupX":1.0,"00ps/MainPopupX":2.0,"01ps/MainPopupX":3.0,"ExactlyFifteen!":4.0}})");
}

TEST_F(PerformanceMonitoringTest, SpikesDuringATouchFillTheirBuckets)
{
    std::vector<int> buckets;
    for (int spikes = 0; spikes <= 7; ++spikes)
        buckets.push_back(ScreenTouchMonitor::Bucket(spikes));
    // The steps are uneven because 1.7 tenths per spike are rounded to whole tenths, and from six
    // spikes on the share is full.
    EXPECT_EQ(buckets, (std::vector<int>{0, 20, 30, 50, 70, 90, 100, 100}));

    ScreenTouchMonitor monitor;
    const auto hold = [&](float x, int passes) {
        for (int pass = 0; pass < passes; ++pass)
            monitor.Pass({x, 0, 1}, {0, 0, 0});
    };
    // Fills the histories with stillness, since no spike is looked for before eight changes are
    // known.
    hold(0, 20);
    // A touch without a jolt, then one with a jolt of the accelerometer only, which counts twice without a gyroscope.
    Input::Current().Pressed.Invoke({});
    // Press and release are both queued before a pass runs. The first pass takes the two together
    // and the second files the touch in bucket 0.
    Input::Current().Released.Invoke({});
    hold(0, 3);
    Input::Current().Pressed.Invoke({});
    hold(0, 1);
    // Only the first of these passes sees x jump from 0 to 0.5. That one spike is doubled to two,
    // which is bucket 30.
    hold(0.5f, 10);
    Input::Current().Released.Invoke({});
    // Two passes are needed: one takes the release, the next files the touch.
    hold(0.5f, 2);
    const Json result = monitor.CollectData()->Describe();
    EXPECT_EQ(result.Dump(), R"({"TotalScreenTouches":2,"ScreenTouchDetects":{"0":1,"30":1}})");
    EXPECT_EQ(monitor.CollectData()->Describe().Dump(), R"({"TotalScreenTouches":0,"ScreenTouchDetects":{}})");
}

TEST_F(PerformanceMonitoringTest, TheEventHasTheMembersOfEveryResultInOrder)
{
    // Default results are enough, as only the names of the members and their order are compared.
    std::vector<PerformanceResultPtr> results{std::make_shared<FPSResult>(), std::make_shared<MemoryUsageResult>(),
        std::make_shared<BatteryUsageResult>(), std::make_shared<BatteryTemperatureResult>(),
        std::make_shared<InternetReachabilityResult>(), std::make_shared<PopupOpenResult>(),
        std::make_shared<ScreenTouchResult>()};
    std::vector<std::string> names;
    const Json parameters = PerformanceMonitoringInitCommand::BuildParameters(results);
    for (const auto& [name, value] : parameters.Members())
        names.push_back(name);
    EXPECT_EQ(names,
        (std::vector<std::string>{"FpsList", "AvgFps", "MedianFps", "TotalReservedMemory", "TotalAllocatedMemory",
            "BatteryDrain", "IsCharging", "CurrentTemperature", "TemperatureDelta", "Reachability", "PingTime",
            "LoadTime", "TotalScreenTouches", "ScreenTouchDetects"}));
}

} // namespace
} // namespace Testing
