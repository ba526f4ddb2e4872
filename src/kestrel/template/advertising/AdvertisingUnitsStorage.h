/*
 * Keeps one model for each configured ad unit key, with the ad unit id already chosen for the
 * running platform. `Init` rebuilds the whole set, and lookups read from it afterwards.
 */
#pragma once

#include "engine/device/AppInfo.h"
#include "kestrel/template/advertising/AdvertisingConfigModel.h"

namespace Kestrel::Template::Advertising {

/// The configured ad units by key. Of two with one key, the first counts.
class IAdvertisingUnitsStorage {
public:
    virtual ~IAdvertisingUnitsStorage() = default;

    virtual void Init(const std::vector<AdvertisingConfigAdUnit>& unitsConfig) = 0;
    /// Null for an unknown key.
    virtual const AdvertisingUnitModel* GetUnit(const std::string& key) const = 0;
    virtual std::vector<AdvertisingUnitModel> GetAllUnits() const = 0;
};

class AdvertisingUnitsStorage final : public IAdvertisingUnitsStorage {
public:
    void Init(const std::vector<AdvertisingConfigAdUnit>& unitsConfig) override
    {
        // Without this, units of the previous configuration would stay and, because of
        // `try_emplace`, win over new ones with the same key.
        m_Models.clear();
        for (const AdvertisingConfigAdUnit& config : unitsConfig) {
            // Any platform key other than "iOS" takes the Android id.
            AdvertisingUnitModel unit{
                AppInfo::PlatformKey == "iOS" ? config.IosAdUnit : config.AndroidAdUnit, config.Type};
            // Only banners carry a position; for other types `Parameters` keeps its default.
            if (config.Type == AdvertisingType::Banner)
                unit.Parameters = BannerAdvertisingUnitParameters{config.BannerPosition};
            m_Models.try_emplace(config.Key, std::move(unit));
        }
    }

    // The pointer leads into the map, so it must not be kept across another `Init`.
    const AdvertisingUnitModel* GetUnit(const std::string& key) const override { return m_Models.TryGet(key); }
    std::vector<AdvertisingUnitModel> GetAllUnits() const override { return m_Models.Values(); }

private:
    OrderedMap<std::string, AdvertisingUnitModel> m_Models;
};

} // namespace Kestrel::Template::Advertising
