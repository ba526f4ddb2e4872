#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::InternetConnection {

class IInternetConnectionService {
public:
    virtual ~IInternetConnectionService() = default;

    /// The last round trip in milliseconds: -1 after a failed ping, 0 before the first one ends.
    virtual float GooglePingTime() const = 0;
    virtual bool HasAccessToInternet() const = 0;
    virtual void Init() = 0;

    /// Carries `HasAccessToInternet()` whenever it may have changed.
    Event<bool> OnInternetConnectionStateChanged;
    /// The two raw verdicts: the device reports a network; the last ping got through.
    Event<bool, bool> OnConnectionStatusesChanged;
};

} // namespace Kestrel::Template::Features::InternetConnection
