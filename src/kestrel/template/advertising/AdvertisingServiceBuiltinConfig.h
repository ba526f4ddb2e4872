/*
 * Describes the additions that a settings asset can carry for ads, and the interface through which
 * the configuration parser reads them. Each addition is a plain record, found by its type. The
 * parser uses them to fill gaps in the remote configuration, so most values here are fallbacks.
 */
#pragma once

#include "kestrel/platform/advertising/AdvertisingSettingsObject.h"
#include "kestrel/template/advertising/AdvertisingConfigModel.h"

namespace Kestrel::Template::Advertising {

// Merged entry by entry: a placement is added only if its `PlaceId` is still absent, and a unit
// only if its `Key` is.
struct AdvertisingSettingsAdditionBuiltinPlacesSettings : AdvertisingSettingsBaseAddition {
    std::vector<AdvertisingConfigPlacement> Placements;
    std::vector<AdvertisingConfigAdUnit> AdUnits;

    RECORD(Placements, AdUnits)
};

// Used as one block, and only when the remote configuration has no system placement settings.
// Single fields aren't mixed with remote ones.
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

// Has an effect on the parsed configuration only in development builds, where it can switch debug
// mode on but not off.
struct AdvertisingSettingsAdditionBuiltinDebugSettings : AdvertisingSettingsBaseAddition {
    bool DebugMode = false;

    RECORD(DebugMode)
};

struct AdvertisingSettingsMuteAddition : AdvertisingSettingsBaseAddition {
    bool MuteAds = false;

    // The record calls the field "m_MuteAds", unlike the member. Renaming the member is harmless
    // to stored data, but changing the string is not.
    RECORD(As("m_MuteAds", MuteAds))
};

/// What the settings asset adds to the remote configuration. Every places addition counts; of the others, the first.
class IAdvertisingServiceBuiltinConfig {
public:
    virtual ~IAdvertisingServiceBuiltinConfig() = default;

    virtual std::optional<bool> MuteAds() const = 0;
    virtual const std::string& GetSdkKey() const = 0;
    virtual bool HasDebugAddition() const = 0;
    virtual bool IsDebugMode() const = 0;
    virtual std::vector<AdvertisingSettingsAdditionBuiltinPlacesSettings> GetBuiltinPlacesSettings() const = 0;
    virtual std::optional<AdvertisingSettingsAdditionBuiltinSystemPlacesSettings> GetBuiltinSystemPlacesSettings()
        const = 0;
};

class AdvertisingServiceBuiltinConfig final : public IAdvertisingServiceBuiltinConfig {
public:
    std::optional<bool> MuteAds() const override;
    const std::string& GetSdkKey() const override { return m_BuiltinSettings.SdkKey; }
    bool HasDebugAddition() const override;
    bool IsDebugMode() const override;
    std::vector<AdvertisingSettingsAdditionBuiltinPlacesSettings> GetBuiltinPlacesSettings() const override;
    std::optional<AdvertisingSettingsAdditionBuiltinSystemPlacesSettings> GetBuiltinSystemPlacesSettings()
        const override;

private:
    // Bound to the shared instance at construction, so that instance must outlive this object. The
    // reference member also rules out assignment.
    const AdvertisingSettingsObject& m_BuiltinSettings = AdvertisingSettingsObject::Instance();
};

} // namespace Kestrel::Template::Advertising
