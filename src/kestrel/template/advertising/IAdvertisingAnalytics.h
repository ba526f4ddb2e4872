#pragma once

namespace Kestrel::Template::Advertising {

class IAdvertisingService;

/// An observer that the service starts once the manager is ready, before the first load.
class IAdvertisingAnalytics {
public:
    virtual ~IAdvertisingAnalytics() = default;

    virtual void Init(IAdvertisingService& service) = 0;
};

} // namespace Kestrel::Template::Advertising
