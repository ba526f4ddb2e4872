/*
 * Reads the leagues' general settings by key as an optional, so that a missing value stays
 * distinct from one filled with defaults.
 */
#include "game/features/leagues/LeaguesRemoteConfigs.h"

#include "game/features/leagues/LeaguesConstants.h"

namespace Features::Leagues {

std::optional<LeaguesGeneralSettingsRemoteConfig> LeaguesRemoteConfigs::GeneralSettings() const
{
    return m_Config.GetDataOrDefault<std::optional<LeaguesGeneralSettingsRemoteConfig>>(
        LeaguesConstants::RemoteConfigs::General);
}

} // namespace Features::Leagues
