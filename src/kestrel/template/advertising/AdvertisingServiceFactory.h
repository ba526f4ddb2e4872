#pragma once

#include "kestrel/platform/advertising/IAdvertisingManager.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Kestrel::Template::Advertising {

/// Makes the ad service over the awaitable manager. A game that binds one before the ads start chooses the service,
/// which must also be an `IAdvertisingServiceDebugger`; the framework's own gets the rest of what it needs injected.
class IAdvertisingServiceFactory {
public:
    virtual ~IAdvertisingServiceFactory() = default;

    virtual std::shared_ptr<IAdvertisingService> Create(Platform::Advertising::IAsyncAdvertisingManager& manager) = 0;
};

/// Makes the framework's `AdvertisingService`.
class AdvertisingServiceFactory final : public IAdvertisingServiceFactory {
public:
    std::shared_ptr<IAdvertisingService> Create(Platform::Advertising::IAsyncAdvertisingManager& manager) override;
};

} // namespace Kestrel::Template::Advertising
