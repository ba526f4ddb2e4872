/*
 * Gives the league code typed access to its remote configs through the config service. Each getter
 * returns its config by value in an optional, so a caller holds its own copy and must be ready for
 * an empty one.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::Leagues {

class LeaguesRemoteConfigs final : public ILeaguesRemoteConfigs {
public:
    explicit LeaguesRemoteConfigs(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    std::optional<LeaguesGeneralSettingsRemoteConfig> GeneralSettings() const override;
    std::optional<LeaguesStartingSettingsRemoteConfig> StartingSettings() const override;
    std::optional<LeaguesFinishingRewardsRemoteConfig> FinishingRewards() const override;
    std::optional<LeaguesUpgradeStepsRemoteConfig> UpgradeSteps() const override;
    std::optional<LeaguesBotsGeneralSettingsRemoteConfig> BotsGeneralSettings() const override;
    std::optional<LeaguesBotsSettingsRemoteConfig> BotsSettings() const override;
    std::optional<LeaguesBotsDistributionRemoteConfig> BotsDistribution() const override;
    std::optional<LeaguesTutorialSettingsRemoteConfig> TutorialSettings() const override;

private:
    // Not owned; it must outlive this object, since the getters go back to it at each call.
    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::Leagues
