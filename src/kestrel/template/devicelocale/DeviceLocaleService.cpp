/*
 * Answers with the device's region, read through a data provider, and logs the full set of locale
 * values along the way.
 */
#include "kestrel/template/devicelocale/DeviceLocaleService.h"

#include "engine/device/Locale.h"

namespace Kestrel::Template::Features::DeviceLocale {

std::string PreciseLocaleDataProvider::GetAllMetrics() const
{
    const Locale locale = Locale::Current();
    return Format("Language = {0}, LanguageId = {1}, Region = {2}, CurrencyCode = {3}, CurrencySymbol = {4}",
        locale.Language, locale.LanguageId, locale.Region, locale.CurrencyCode, locale.CurrencySymbol);
}

std::string PreciseLocaleDataProvider::GetRegion() const
{
    return Locale::Current().Region;
}

std::string DeviceLocaleService::GetDeviceRegion()
{
    // The exchange returns the old flag, so the first call reads false and logs, and later calls
    // skip the log. The region is asked for anew each time.
    if (!std::exchange(m_HasLoggedMetrics, true))
        m_Logger.Information("AllMetrics: {0}", m_DataProvider.GetAllMetrics());
    return m_DataProvider.GetRegion();
}

} // namespace Kestrel::Template::Features::DeviceLocale
