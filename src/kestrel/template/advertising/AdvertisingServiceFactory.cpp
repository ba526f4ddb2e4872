/*
 * Creates the framework's service from the manager alone; its other dependencies must still be
 * injected before it is started.
 */
#include "kestrel/template/advertising/AdvertisingServiceFactory.h"

#include "kestrel/template/advertising/AdvertisingService.h"

namespace Kestrel::Template::Advertising {

std::shared_ptr<IAdvertisingService> AdvertisingServiceFactory::Create(
    Platform::Advertising::IAsyncAdvertisingManager& manager)
{
    return MakeShared<AdvertisingService>(manager);
}

} // namespace Kestrel::Template::Advertising
