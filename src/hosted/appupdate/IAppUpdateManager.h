#pragma once

#include "engine/core/Core.h"

namespace Hosted::AppUpdate {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };

/// The store's in-app update service.
class IAppUpdateManager {
public:
    virtual ~IAppUpdateManager() = default;

    /// Unknown when the request failed.
    virtual Task<UpdateAvailability> GetAppUpdateInfo() = 0;
    /// Ends when the player has left the store's flow, whatever they chose.
    virtual Task<> StartImmediateUpdate() = 0;
};

} // namespace Hosted::AppUpdate
