/*
 * Wakes once per delay, collects one result from each registered monitor and passes the list to
 * the subscribers; the monitors themselves are implemented here too. FPS and battery monitors hold
 * state from one collection to the next, and CollectData both reads and resets it, so a second
 * caller would cut the span that the first one reports on. The memory monitor holds nothing and
 * reports the moment of the call.
 */
#include "kestrel/platform/performancemonitoring/PerformanceMonitors.h"

#include "engine/core/Runtime.h"
#include "engine/device/DeviceFacts.h"

#include <numeric>

namespace Kestrel::Platform::PerformanceMonitoring {

void PerformanceMonitoring::Init(float dataCollectionDelay)
{
    // Tested and set in one step: a second Init starts no second loop and leaves the first delay
    // in force.
    if (std::exchange(m_Started, true))
        return;
    m_DataCollectionDelay = dataCollectionDelay;
    Collect();
}

void PerformanceMonitoring::AddPerformanceMonitor(std::shared_ptr<IPerformanceMonitor> monitor)
{
    m_PerformanceMonitors.push_back(std::move(monitor));
}

Task<> PerformanceMonitoring::Collect()
{
    while (true) {
        co_await Wait::Seconds(m_DataCollectionDelay);
        std::vector<PerformanceResultPtr> results;
        // Iterates over a copy, so a monitor added during a CollectData call cannot invalidate the
        // loop; it is first asked a period later.
        for (const auto& monitor : std::vector(m_PerformanceMonitors))
            results.push_back(monitor->CollectData());
        // The monitors are asked even when nobody listens, so that a late subscriber gets one
        // period's data and not everything since the start.
        if (PerformanceDataCollected.HasSubscribers())
            PerformanceDataCollected.Invoke(results);
    }
}

FPSMonitor::FPSMonitor()
{
    Runtime::Current().OnUpdate.Subscribe(this, [this] { CountFrame(Time::UnscaledDelta()); });
}

void FPSMonitor::CountFrame(double seconds)
{
    ++m_Frames;
    m_Timer += seconds;
    // The time beyond one second is dropped: with frames of 0.4 s the third brings the timer to
    // 1.2, a count of 3 is stored and the timer restarts at 0.
    if (m_Timer >= 1) {
        m_Counts.push_back(m_Frames);
        m_Frames = 0;
        m_Timer = 0;
    }
}

PerformanceResultPtr FPSMonitor::CollectData()
{
    auto result = std::make_shared<FPSResult>();
    // Copied before the sort below, so the list keeps the counts in the order they were measured.
    result->FpsList = m_Counts;
    if (!m_Counts.empty()) {
        std::ranges::sort(m_Counts);
        const std::size_t middle = m_Counts.size() / 2;
        // An even number of counts takes the mean of the middle two in whole numbers: 30, 59, 60,
        // 61 gives (59 + 60) / 2 = 59.
        result->MedianFps =
            static_cast<float>(m_Counts.size() % 2 ? m_Counts[middle] : (m_Counts[middle - 1] + m_Counts[middle]) / 2);
        // Also a whole-number division, summed in 64 bits: 210 over 4 counts gives 52.
        result->AvgFps = static_cast<float>(std::accumulate(m_Counts.begin(), m_Counts.end(), std::int64_t{0})
            / static_cast<std::int64_t>(m_Counts.size()));
    }
    // The frame count and timer stay, so a second still under way goes into the next collection.
    m_Counts.clear();
    return result;
}

PerformanceResultPtr MemoryUsageMonitor::CollectData()
{
    const auto resources = DeviceResources::Current();
    auto result = std::make_shared<MemoryUsageResult>();
    result->TotalReservedMemory = resources.ResidentBytes;
    result->TotalAllocatedMemory = resources.AllocatedBytes;
    return result;
}

// Reading the level here gives the first collection a starting point.
BatteryUsageMonitor::BatteryUsageMonitor() : m_PreviousLevel(DeviceResources::Current().BatteryLevel)
{
}

PerformanceResultPtr BatteryUsageMonitor::CollectData()
{
    const auto resources = DeviceResources::Current();
    auto result = std::make_shared<BatteryUsageResult>();
    // A fall from 0.75 to 0.5 gives 0.25.
    result->BatteryDrain = m_PreviousLevel - resources.BatteryLevel;
    result->IsCharging = resources.BatteryStatus == "Charging";
    m_PreviousLevel = resources.BatteryLevel;
    return result;
}

BatteryTemperatureMonitor::BatteryTemperatureMonitor()
    : m_PreviousTemperature(DeviceResources::Current().BatteryTemperature)
{
}

PerformanceResultPtr BatteryTemperatureMonitor::CollectData()
{
    auto result = std::make_shared<BatteryTemperatureResult>();
    result->CurrentTemperature = DeviceResources::Current().BatteryTemperature;
    result->TemperatureDelta = result->CurrentTemperature - m_PreviousTemperature;
    m_PreviousTemperature = result->CurrentTemperature;
    return result;
}

} // namespace Kestrel::Platform::PerformanceMonitoring
