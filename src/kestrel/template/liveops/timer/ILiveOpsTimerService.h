#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::Timer {

class ILiveOpsTimerServiceObserved {
public:
    virtual ~ILiveOpsTimerServiceObserved() = default;

    virtual std::string LiveOpsId() const = 0;
    /// UTC seconds of the application clock. Read anew at every tick, so it may move.
    virtual std::int64_t EndTime() const = 0;
};

/// Watches the end times of live operations, twice a second.
class ILiveOpsTimerService {
public:
    virtual ~ILiveOpsTimerService() = default;

    /// Raised once for an item whose end second has passed, after it left the list.
    Event<ILiveOpsTimerServiceObserved&> ObservedEnded;

    /// An item that dies before it has ended must be removed first.
    virtual void AddObserved(ILiveOpsTimerServiceObserved& observed) = 0;
    virtual void RemoveObserved(ILiveOpsTimerServiceObserved& observed) = 0;
    virtual void Init() = 0;
    /// Seconds; 0 for an id that is not watched.
    virtual std::int64_t GetTimeLeft(const std::string& liveOpsId) const = 0;
};

namespace Debugging {

class ILiveOpsTimerServiceDebugger {
public:
    virtual ~ILiveOpsTimerServiceDebugger() = default;

    virtual void TriggerTick() = 0;
};

} // namespace Debugging
} // namespace Kestrel::Template::Features::LiveOps::Timer
