#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Advertising {

/// Keeps a request by id, so that it can be run again after a delay, a limited number of times.
class IAdvertisingRequestsRepeater {
public:
    virtual ~IAdvertisingRequestsRepeater() = default;

    /// Replaces any request of that id, and runs the new one at once.
    virtual void CreateRequest(const std::string& id, std::function<void()> request) = 0;
    virtual bool HasRequest(const std::string& id) const = 0;
    virtual bool CanRepeat(const std::string& id) const = 0;
    virtual void Repeat(const std::string& id) = 0;
    /// Also cancels a repeat that is waiting.
    virtual void RemoveRequest(const std::string& id) = 0;
};

} // namespace Kestrel::Platform::Advertising
