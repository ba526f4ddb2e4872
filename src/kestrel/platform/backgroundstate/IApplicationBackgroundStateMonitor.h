#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::BackgroundState {

class IApplicationBackgroundStateMonitor {
public:
    virtual ~IApplicationBackgroundStateMonitor() = default;

    /// True when the player leaves the game, false when they return.
    Event<bool> ApplicationBackgroundStateChanged;
};

} // namespace Kestrel::Platform::BackgroundState
