/*
 * Remembers the place of the last requested banner and the greatest banner height measured so far,
 * and tells listeners when a banner is requested.
 */
#include "kestrel/template/safezone/SafeZoneService.h"

namespace Kestrel::Template::UI::SafeZone {

SafeZoneService::SafeZoneService(Advertising::IAdvertisingService& advertisingService,
    Platform::Advertising::IAdvertisingManagerCallbacks& callbacks)
    : m_AdvertisingService(advertisingService)
{
    callbacks.AdUnitDisplayRequested.Subscribe(this, &SafeZoneService::OnDisplayRequested);
}

float SafeZoneService::GetBannerHeight()
{
    if (m_AdBannerPlace.empty())
        return 0;
    const float density = m_AdvertisingService.GetScreenDensity();
    // While the place cannot be displayed, the height measured earlier stands.
    if (m_AdvertisingService.IsPlaceCanBeDisplayed(m_AdBannerPlace))
        m_BiggestBannerHeight = std::max(m_BiggestBannerHeight, m_AdvertisingService.GetBannerHeight());
    // A height of 50 at a density of 2.75 gives 137.5.
    return density * m_BiggestBannerHeight;
}

void SafeZoneService::OnDisplayRequested(
    const std::string&, Advertising::AdvertisingType type, const std::string& place)
{
    if (type != Advertising::AdvertisingType::Banner)
        return;
    // Set before the event, since a listener may ask for the height at once.
    m_AdBannerPlace = place;
    BannerDisplayRequested.SafeInvoke(true);
}

} // namespace Kestrel::Template::UI::SafeZone
