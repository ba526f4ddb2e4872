/*
 * Chooses the advertising settings for boosters from the remote config. The choice is made again
 * at each level start and each config update, as the player's conditions may have changed.
 */
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingConfigs.h"

namespace Features::BoostersByAdvertising {

using namespace BoostersByAdvertisingConstants;

void BoostersByAdvertisingConfigs::Init()
{
    m_Levels.OnLevelStarted.Subscribe(this, &BoostersByAdvertisingConfigs::SelectSet);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &BoostersByAdvertisingConfigs::ReadConfig);
    ReadConfig();
}

void BoostersByAdvertisingConfigs::ReadConfig()
{
    m_RemoteConfig = m_Config.GetDataOrDefault<BoostersByAdsRemoteConfig>(RemoteConfigKey);
    SelectSet();
}

void BoostersByAdvertisingConfigs::SelectSet()
{
    for (const BoostersByAdsSettingsSetConfig& set : m_RemoteConfig.SettingsSets) {
        // The order of the sets matters: if the second and the third both apply, the second wins.
        if (m_Conditions.IsAnyConditionMet(set.AvailabilityConditions))
            return m_ShopAdvertising.SetActiveSettings(FeatureId, set);
    }
    // No set applies, so the settings of an earlier choice must not stay active.
    m_ShopAdvertising.SetActiveSettings(FeatureId, std::nullopt);
}

} // namespace Features::BoostersByAdvertising
