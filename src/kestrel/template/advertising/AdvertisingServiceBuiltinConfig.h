#pragma once

#include "kestrel/platform/advertising/AdvertisingSettingsObject.h"
#include "kestrel/template/advertising/AdvertisingConfigModel.h"

namespace Kestrel::Template::Advertising {

struct AdvertisingSettingsAdditionBuiltinPlacesSettings : AdvertisingSettingsBaseAddition {
    std::vector<AdvertisingConfigPlacement> Placements;
    std::vector<AdvertisingConfigAdUnit> AdUnits;

    RECORD(Placements, AdUnits)
};

struct AdvertisingSettingsAdditionBuiltinSystemPlacesSettings : AdvertisingSettingsBaseAddition {
    struct DataItem {
        std::int64_t SessionNumber = 0;
        int Timeout = 0;

        RECORD(SessionNumber, Timeout)
    };

    std::vector<DataItem> LaunchTimeoutsPerSession;
    std::vector<DataItem> LaunchBannerTimeoutsPerSession;
    std::vector<AdvertisingSystemPlacementsTimeoutSettings> TimeoutBetweenPlacements;
    bool GlobalTimeoutIncludesAllPlaces = false;
    Conditions::ConditionsList DisplayConditions;

    RECORD(LaunchTimeoutsPerSession, LaunchBannerTimeoutsPerSession, TimeoutBetweenPlacements,
        GlobalTimeoutIncludesAllPlaces, DisplayConditions)
};

struct AdvertisingSettingsAdditionBuiltinDebugSettings : AdvertisingSettingsBaseAddition {
    bool DebugMode = false;

    RECORD(DebugMode)
};

struct AdvertisingSettingsMuteAddition : AdvertisingSettingsBaseAddition {
    bool MuteAds = false;

    RECORD(As("m_MuteAds", MuteAds))
};

/// What the settings asset adds to the remote configuration. Every places addition counts; of the others, the first.
class AdvertisingServiceBuiltinConfig {
public:
    std::optional<bool> MuteAds() const;
    const std::string& GetSdkKey() const { return m_BuiltinSettings.SdkKey; }
    bool IsDebugMode() const;
    std::vector<AdvertisingSettingsAdditionBuiltinPlacesSettings> GetBuiltinPlacesSettings() const;
    std::optional<AdvertisingSettingsAdditionBuiltinSystemPlacesSettings> GetBuiltinSystemPlacesSettings() const;

private:
    const AdvertisingSettingsObject& m_BuiltinSettings = AdvertisingSettingsObject::Instance();
};

} // namespace Kestrel::Template::Advertising
