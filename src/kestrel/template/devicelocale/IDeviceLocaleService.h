#pragma once

#include <string>

namespace Kestrel::Template::Features::DeviceLocale {

class IDeviceLocaleService {
public:
    virtual ~IDeviceLocaleService() = default;

    /// A two-letter country code, or empty when the device does not say.
    virtual std::string GetDeviceRegion() = 0;
};

} // namespace Kestrel::Template::Features::DeviceLocale
