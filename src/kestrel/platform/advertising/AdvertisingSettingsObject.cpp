/*
 * Loads the advertising settings asset on first use and keeps it for later calls.
 */
#include "kestrel/platform/advertising/AdvertisingSettingsObject.h"

#include "engine/core/Resources.h"
#include "engine/device/Settings.h"

namespace Kestrel::Platform::Advertising {

const AdvertisingSettingsObject& AdvertisingSettingsObject::Instance()
{
    auto& cached = Static<std::optional<AdvertisingSettingsObject>>();
    if (!cached) {
        cached = Resources::Load<AdvertisingSettingsObject>(SettingsPath);
        // A failed load leaves the cache empty, so the next call tries again.
        if (!cached)
            throw Exception(Format("Can't find AdvertisingSettingsObject object at path = {0}.asset", SettingsPath));
        // Applied once, so a later change of the setting isn't seen.
        cached->SdkKey = Settings::Get("ADS_SDK_KEY", cached->SdkKey);
    }
    return *cached;
}

} // namespace Kestrel::Platform::Advertising
