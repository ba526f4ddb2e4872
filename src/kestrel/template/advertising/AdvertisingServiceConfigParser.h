#pragma once

#include "kestrel/template/advertising/AdvertisingPlacementFactory.h"
#include "kestrel/template/advertising/AdvertisingServiceBuiltinConfig.h"

namespace Kestrel::Template::Advertising {

using AdvertisingPlaces = OrderedMap<std::string, std::shared_ptr<AdvertisingPlacement>>;

/// Merges the remote configuration over the built-in settings, checks it and builds the placements. Everything but
/// `Parse` speaks of the last configuration that was accepted.
class IAdvertisingServiceConfigParser {
public:
    virtual ~IAdvertisingServiceConfigParser() = default;

    /// Throws for an absent or unusable configuration.
    virtual void Parse(const AdvertisingConfigModel* config) = 0;
    virtual std::optional<bool> MuteAds() const = 0;
    virtual const IAdvertisingUnitsStorage& UnitsStorage() const = 0;
    virtual const AdvertisingSystemPlacementsSettings& SystemPlacementsSettings() const = 0;
    /// New placements for the active places. Throws when an id is repeated.
    virtual AdvertisingPlaces ExtractPlaces() const = 0;
    virtual AdvertisingManagerConfig ExtractManagerConfig(const std::string& userId) const = 0;
};

class AdvertisingServiceConfigParser final : public IAdvertisingServiceConfigParser {
public:
    explicit AdvertisingServiceConfigParser(IAdvertisingPlacementFactory& placementFactory);

    void Parse(const AdvertisingConfigModel* config) override;
    std::optional<bool> MuteAds() const override;
    const IAdvertisingUnitsStorage& UnitsStorage() const override { return m_UnitsStorage; }
    const AdvertisingSystemPlacementsSettings& SystemPlacementsSettings() const override;
    AdvertisingPlaces ExtractPlaces() const override;
    AdvertisingManagerConfig ExtractManagerConfig(const std::string& userId) const override;

private:
    void AddBuiltinSettings(AdvertisingConfigModel& config) const;

    AdvertisingServiceBuiltinConfig m_BuiltinConfig;
    IAdvertisingPlacementFactory& m_PlacementFactory;
    AdvertisingConfigModel m_Config;
    AdvertisingUnitsStorage m_UnitsStorage;
};

} // namespace Kestrel::Template::Advertising
