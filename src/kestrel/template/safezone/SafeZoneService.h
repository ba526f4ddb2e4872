/*
 * Declares the service that learns of banners from the advertising callbacks and measures them
 * through the advertising service when asked for their height.
 */
#pragma once

#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/safezone/ISafeZoneService.h"

namespace Kestrel::Template::UI::SafeZone {

class SafeZoneService final : public Owner, public ISafeZoneService {
public:
    SafeZoneService(Advertising::IAdvertisingService& advertisingService,
        Platform::Advertising::IAdvertisingManagerCallbacks& callbacks);

    float GetBannerHeight() override;

private:
    void OnDisplayRequested(const std::string&, Advertising::AdvertisingType type, const std::string& place);

    // Held by reference, so it must outlive this service.
    Advertising::IAdvertisingService& m_AdvertisingService;
    // Empty until the first banner request.
    std::string m_AdBannerPlace;
    /// In density-independent units.
    float m_BiggestBannerHeight = 0;
};

} // namespace Kestrel::Template::UI::SafeZone
