/*
 * Generates the league's config getters from one macro; each asks the config service under its own
 * key at the moment of the call, and nothing is cached here.
 */
#include "game/features/events/leagues/LeaguesRemoteConfigs.h"

#include "game/features/events/leagues/LeaguesConstants.h"

namespace Features::Leagues {

// The optional makes the default an empty value rather than a config full of zeros, so callers
// must test it before reading. `Name` has to match a getter declared in the class, and `Key` a
// constant in `RemoteConfigs`.
#define LEAGUES_REMOTE_CONFIG(Type, Name, Key) \
    std::optional<Type> LeaguesRemoteConfigs::Name() const \
    { \
        return m_Config.GetDataOrDefault<std::optional<Type>>(LeaguesConstants::RemoteConfigs::Key); \
    }

LEAGUES_REMOTE_CONFIG(LeaguesGeneralSettingsRemoteConfig, GeneralSettings, General)
LEAGUES_REMOTE_CONFIG(LeaguesStartingSettingsRemoteConfig, StartingSettings, StartingSettings)
LEAGUES_REMOTE_CONFIG(LeaguesFinishingRewardsRemoteConfig, FinishingRewards, FinishingRewards)
LEAGUES_REMOTE_CONFIG(LeaguesUpgradeStepsRemoteConfig, UpgradeSteps, UpgradeSteps)
LEAGUES_REMOTE_CONFIG(LeaguesBotsGeneralSettingsRemoteConfig, BotsGeneralSettings, BotsGeneralSettings)
LEAGUES_REMOTE_CONFIG(LeaguesBotsSettingsRemoteConfig, BotsSettings, BotsSettings)
LEAGUES_REMOTE_CONFIG(LeaguesBotsDistributionRemoteConfig, BotsDistribution, BotsDistribution)
LEAGUES_REMOTE_CONFIG(LeaguesTutorialSettingsRemoteConfig, TutorialSettings, TutorialSettings)

#undef LEAGUES_REMOTE_CONFIG

} // namespace Features::Leagues
