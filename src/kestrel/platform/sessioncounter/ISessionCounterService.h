#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::SessionCounter {

/// Counts play sessions. One ends when the player has done nothing for the time-out.
class ISessionCounterService {
public:
    virtual ~ISessionCounterService() = default;

    /// With the new number, after it was saved.
    Event<std::int64_t> OnSessionChanged;

    /// 0 before `Init`, then from 1. Asking after the time-out opens the next session.
    virtual std::int64_t SessionNumber() = 0;

    virtual void Init(std::int64_t sessionTimeoutSeconds) = 0;
    virtual void InteractionOccured() = 0;

    /// The time of the last interaction is not written any more, so that a deleted account stays deleted.
    virtual void DisableSaving() = 0;
};

} // namespace Kestrel::Platform::SessionCounter
