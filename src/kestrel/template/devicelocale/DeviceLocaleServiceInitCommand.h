/*
 * Wires the device locale feature into the container: a named logger, the service behind its
 * interface, and the data provider that is handed to this service alone.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/devicelocale/DeviceLocaleService.h"

namespace Kestrel::Template::Features::DeviceLocale {

class DeviceLocaleServiceInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        BindLogger<DeviceLocaleService>("DeviceLocaleService");
        Bind<IDeviceLocaleServiceDataProvider>()
            .To<PreciseLocaleDataProvider>()
            .WhenInjectedInto<DeviceLocaleService>();
        Bind<IDeviceLocaleService>().To<DeviceLocaleService>();
    }
};

} // namespace Kestrel::Template::Features::DeviceLocale
