#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::PerformanceMonitoring {

/// What one monitor saw since its last collection. Consumers read its members by name.
class IPerformanceMonitorResult {
public:
    virtual ~IPerformanceMonitorResult() = default;

    /// The record's members as a JSON object.
    virtual Json Describe() const = 0;
};

using PerformanceResultPtr = std::shared_ptr<IPerformanceMonitorResult>;

/// A `RECORD` that describes itself.
template <class Record>
struct PerformanceResult : IPerformanceMonitorResult {
    Json Describe() const override { return ToJson(static_cast<const Record&>(*this)); }
};

class IPerformanceMonitor {
public:
    virtual ~IPerformanceMonitor() = default;

    /// What was seen since the last call, which starts afresh.
    virtual PerformanceResultPtr CollectData() = 0;
};

/// Asks every monitor, in the order they were added, once a period of game time.
class IPerformanceMonitoring {
public:
    virtual ~IPerformanceMonitoring() = default;

    /// Once; the first collection is a period later.
    virtual void Init(float dataCollectionDelay) = 0;
    /// The collector keeps the monitor.
    virtual void AddPerformanceMonitor(std::shared_ptr<IPerformanceMonitor> monitor) = 0;

    /// One result for each monitor, in their order.
    Event<const std::vector<PerformanceResultPtr>&> PerformanceDataCollected;
};

} // namespace Kestrel::Platform::PerformanceMonitoring
