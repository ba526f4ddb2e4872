#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::UI::SafeZone {

class ISafeZoneService {
public:
    virtual ~ISafeZoneService() = default;

    Event<bool> BannerDisplayRequested;

    /// The height of the tallest banner so far, in canvas units; 0 until one has been requested.
    virtual float GetBannerHeight() = 0;
};

} // namespace Kestrel::Template::UI::SafeZone
