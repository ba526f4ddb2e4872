#pragma once

#include "engine/core/Core.h"

namespace Hosted::Push {

/// The push messaging service as the game sees it: subscribing to its two events is what registers the device.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    Event<const std::string&> TokenReceived;
    Event<const std::string&> MessageReceived;

    virtual void Register() = 0;
};

} // namespace Hosted::Push
