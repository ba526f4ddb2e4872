#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/safezone/SafeZoneService.h"

namespace Kestrel::Template::UI::SafeZone {

/// Only binds: the service is made at its first use, when advertising has started.
class SafeZoneServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<ISafeZoneService>().To<SafeZoneService>(); }
};

} // namespace Kestrel::Template::UI::SafeZone
