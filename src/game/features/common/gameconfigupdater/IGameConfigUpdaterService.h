#pragma once

#include "engine/core/Core.h"

namespace Features::GameConfigUpdater {

/// Lets new remote values become active only as a level starts. The level loader calls `RequestNewData` when
/// `NeedRequestNewData`, and otherwise awaits `UpdateData` when `HasDataToUpdate`.
class IGameConfigUpdaterService {
public:
    virtual ~IGameConfigUpdaterService() = default;

    virtual void Init() = 0;

    virtual bool NeedRequestNewData() const = 0;
    /// Runs on by itself.
    virtual void RequestNewData() = 0;

    virtual bool HasDataToUpdate() const = 0;
    /// Waits for the apply, but no longer than the configured time.
    virtual Task<> UpdateData() = 0;
};

} // namespace Features::GameConfigUpdater
