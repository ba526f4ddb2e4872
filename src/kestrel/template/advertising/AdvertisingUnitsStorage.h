#pragma once

#include "engine/device/AppInfo.h"
#include "kestrel/template/advertising/AdvertisingConfigModel.h"

namespace Kestrel::Template::Advertising {

/// The configured ad units by key. Of two with one key, the first counts.
class AdvertisingUnitsStorage {
public:
    void Init(const std::vector<AdvertisingConfigAdUnit>& unitsConfig)
    {
        m_Models.clear();
        for (const AdvertisingConfigAdUnit& config : unitsConfig) {
            AdvertisingUnitModel unit{
                AppInfo::PlatformKey == "iOS" ? config.IosAdUnit : config.AndroidAdUnit, config.Type};
            if (config.Type == AdvertisingType::Banner)
                unit.Parameters = BannerAdvertisingUnitParameters{config.BannerPosition};
            m_Models.try_emplace(config.Key, std::move(unit));
        }
    }

    /// Null for an unknown key.
    const AdvertisingUnitModel* GetUnit(const std::string& key) const { return m_Models.TryGet(key); }
    std::vector<AdvertisingUnitModel> GetAllUnits() const { return m_Models.Values(); }

private:
    OrderedMap<std::string, AdvertisingUnitModel> m_Models;
};

} // namespace Kestrel::Template::Advertising
