#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::AppTime {

/// The clock of every timed feature: the device's, corrected by a server's. The getters throw before `Init` has ended.
class IAppTimeService {
public:
    virtual ~IAppTimeService() = default;

    /// Waits for the server for the first budget, or for the second when its time is known from an earlier run.
    virtual Task<> Init(float noServerTimeTimeoutSeconds, float hasServerTimeTimeoutSeconds) = 0;

    /// Real seconds since the application started.
    virtual float GetPlayTime() const = 0;
    /// UTC seconds since 1970, with their fraction.
    virtual double GetCurrentTime() const = 0;
    virtual double GetCurrentTimeMilliseconds() const = 0;

    /// The current time in whole seconds, as models store it.
    std::int64_t GetCurrentTimestamp() const { return static_cast<std::int64_t>(GetCurrentTime()); }
};

} // namespace Kestrel::Platform::AppTime
