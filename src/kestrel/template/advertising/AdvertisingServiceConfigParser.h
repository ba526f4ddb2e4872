#pragma once

#include "kestrel/template/advertising/AdvertisingPlacementFactory.h"
#include "kestrel/template/advertising/AdvertisingServiceBuiltinConfig.h"

namespace Kestrel::Template::Advertising {

using AdvertisingPlaces = OrderedMap<std::string, std::shared_ptr<AdvertisingPlacement>>;

/// Merges the remote configuration over the built-in settings, checks it and builds the placements. Everything but
/// `Parse` speaks of the last configuration that was accepted.
class AdvertisingServiceConfigParser {
public:
    explicit AdvertisingServiceConfigParser(IAdvertisingPlacementFactory& placementFactory);

    /// Throws for an absent or unusable configuration.
    void Parse(const AdvertisingConfigModel* config);

    std::optional<bool> MuteAds() const;
    const AdvertisingUnitsStorage& UnitsStorage() const { return m_UnitsStorage; }
    const AdvertisingSystemPlacementsSettings& SystemPlacementsSettings() const;
    /// New placements for the active places. Throws when an id is repeated.
    AdvertisingPlaces ExtractPlaces() const;
    AdvertisingManagerConfig ExtractManagerConfig(const std::string& userId) const;

private:
    void AddBuiltinSettings(AdvertisingConfigModel& config) const;

    AdvertisingServiceBuiltinConfig m_BuiltinConfig;
    IAdvertisingPlacementFactory& m_PlacementFactory;
    AdvertisingConfigModel m_Config;
    AdvertisingUnitsStorage m_UnitsStorage;
};

} // namespace Kestrel::Template::Advertising
