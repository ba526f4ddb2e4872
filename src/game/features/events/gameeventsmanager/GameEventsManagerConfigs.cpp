/*
 * Picks the settings that steer the event rotation. Init subscribes to configuration updates and
 * makes a first choice at once; every later update chooses again, and the getters read the set
 * chosen last.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerConfigs.h"

#include "game/features/events/gameeventsmanager/GameEventsManagerConstants.h"

namespace Features::GameEventsManager {

void GameEventsManagerConfigs::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &GameEventsManagerConfigs::ChooseSettings);
    ChooseSettings();
}

const GameEventsManagerSettingsSetRemoteConfig& GameEventsManagerConfigs::Chosen() const
{
    return m_Chosen ? *m_Chosen : m_None;
}

void GameEventsManagerConfigs::ChooseSettings()
{
    const auto record = m_Config.GetDataOrDefault<std::optional<GameEventsManagerRemoteConfig>>(
        GameEventsManagerConstants::RemoteConfig);
    m_HasRecord = record.has_value();
    if (!record || !record->SettingsSets)
        return m_Logger.Error("No Remote configs \"SettingsSets\" for GameEventsManager!");

    // Order in the record is priority: if the second and third sets both qualify, the second wins.
    // If none does, the earlier choice stays in force.
    for (const auto& settings : *record->SettingsSets) {
        if (m_Conditions.IsAnyConditionMet(settings.AvailabilityConditions)) {
            m_Chosen = settings;
            return;
        }
    }
}

} // namespace Features::GameEventsManager
