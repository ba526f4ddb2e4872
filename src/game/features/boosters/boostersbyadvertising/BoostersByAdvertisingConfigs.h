/*
 * Describes the remote settings for boosters paid by ads and the class that applies them. The
 * config holds a list of sets, each with conditions beside the inherited shop settings.
 * `ReadConfig` stores that list and `SelectSet` picks from it, so a level start can choose again
 * without reading the config.
 */
#pragma once

#include "game/features/economy/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::BoostersByAdvertising {

namespace BoostersByAdvertisingConstants {
inline constexpr auto RemoteConfigKey = "BoostersForAds";
// Config updates, the ads state and the popup count are all kept under this id, so both classes
// that use it must agree.
inline constexpr auto FeatureId = "Boosters";
inline constexpr auto ShopPlace = "booster";
} // namespace BoostersByAdvertisingConstants

struct BoostersByAdsSettingsSetConfig : ShopPopupRelatedAdvertising::ShopPopupRelatedAdvertisingSettings {
    // One met condition is enough for the set to apply.
    Kestrel::Template::Conditions::ConditionsList AvailabilityConditions;

    // The base is recorded along with the conditions, so both sit in one entry.
    RECORD(Base<ShopPopupRelatedAdvertisingSettings>(this), AvailabilityConditions)
};

struct BoostersByAdsRemoteConfig {
    std::vector<BoostersByAdsSettingsSetConfig> SettingsSets;

    RECORD(SettingsSets)
};

class IBoostersByAdvertisingConfigs {
public:
    virtual ~IBoostersByAdvertisingConfigs() = default;

    virtual void Init() = 0;
};

/// Keeps the first set of settings that applies to the player in force.
class BoostersByAdvertisingConfigs final : public IBoostersByAdvertisingConfigs, public Owner {
public:
    BoostersByAdvertisingConfigs(Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions, Levels::ILevelsService& levels,
        ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& shopAdvertising)
        : m_Config(config), m_Conditions(conditions), m_Levels(levels), m_ShopAdvertising(shopAdvertising)
    {
    }

    void Init() override;

private:
    void ReadConfig();
    void SelectSet();

    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Levels::ILevelsService& m_Levels;
    ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& m_ShopAdvertising;
    // Starts with no sets, which selects no settings.
    BoostersByAdsRemoteConfig m_RemoteConfig;
};

} // namespace Features::BoostersByAdvertising
