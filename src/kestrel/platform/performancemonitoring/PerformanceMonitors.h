/*
 * Declares the collector and the monitors it can be given, each with the record it returns. A
 * record names itself as the argument of PerformanceResult, which lets Describe cast back to it
 * and write out the members listed in RECORD. A member left out of that list would be missing from
 * the JSON.
 */
#pragma once

#include "kestrel/platform/performancemonitoring/IPerformanceMonitoring.h"

namespace Kestrel::Platform::PerformanceMonitoring {

// Monitors may be added before or after Init, since the list is read afresh at each collection.
class PerformanceMonitoring final : public IPerformanceMonitoring, public Owner {
public:
    void Init(float dataCollectionDelay) override;
    void AddPerformanceMonitor(std::shared_ptr<IPerformanceMonitor> monitor) override;

private:
    // Loops without end, so it must be started once; m_Started sees to that.
    Task<> Collect();

    std::vector<std::shared_ptr<IPerformanceMonitor>> m_PerformanceMonitors;
    // In seconds. Init replaces the default before the loop first reads it.
    float m_DataCollectionDelay = 60;
    bool m_Started = false;
};

struct FPSResult : PerformanceResult<FPSResult> {
    std::vector<int> FpsList;
    /// 0 without a whole second counted.
    float AvgFps = 0;
    // Less swayed by a single stalled second than the average; 0 when there are no counts.
    float MedianFps = 0;

    RECORD(FpsList, AvgFps, MedianFps)
};

/// Counts the frames of each whole second.
class FPSMonitor final : public IPerformanceMonitor, public Owner {
public:
    FPSMonitor();

    PerformanceResultPtr CollectData() override;
    /// One frame of this many unscaled seconds.
    void CountFrame(double seconds);

private:
    // One entry for each finished second since the last collection.
    std::vector<int> m_Counts;
    // Frames of the second still under way.
    int m_Frames = 0;
    double m_Timer = 0;
};

struct MemoryUsageResult : PerformanceResult<MemoryUsageResult> {
    // Bytes resident for the process, while the allocated figure below comes from its own reading.
    std::int64_t TotalReservedMemory = 0;
    std::int64_t TotalAllocatedMemory = 0;

    RECORD(TotalReservedMemory, TotalAllocatedMemory)
};

class MemoryUsageMonitor final : public IPerformanceMonitor {
public:
    PerformanceResultPtr CollectData() override;
};

struct BatteryUsageResult : PerformanceResult<BatteryUsageResult> {
    /// The level at the last collection minus the level now, from 0 to 1; charging makes it negative.
    float BatteryDrain = 0;
    bool IsCharging = false;

    RECORD(BatteryDrain, IsCharging)
};

class BatteryUsageMonitor final : public IPerformanceMonitor {
public:
    BatteryUsageMonitor();

    PerformanceResultPtr CollectData() override;

private:
    float m_PreviousLevel;
};

struct BatteryTemperatureResult : PerformanceResult<BatteryTemperatureResult> {
    /// Degrees Celsius; -1 without a battery.
    float CurrentTemperature = 0;
    // Now minus the last collection, so warming is positive: 31 after 29 gives 2.
    float TemperatureDelta = 0;

    RECORD(CurrentTemperature, TemperatureDelta)
};

class BatteryTemperatureMonitor final : public IPerformanceMonitor {
public:
    BatteryTemperatureMonitor();

    PerformanceResultPtr CollectData() override;

private:
    // Set by the constructor, then by each collection, so that the next difference starts where
    // the last one ended.
    float m_PreviousTemperature;
};

} // namespace Kestrel::Platform::PerformanceMonitoring
