/*
 * Implements the settings interface over the config service. Nothing is kept between calls, and
 * the service is held by reference, so it must outlive this object.
 */
#pragma once

#include "game/features/leagues/ILeaguesRemoteConfigs.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::Leagues {

class LeaguesRemoteConfigs final : public ILeaguesRemoteConfigs {
public:
    explicit LeaguesRemoteConfigs(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    std::optional<LeaguesGeneralSettingsRemoteConfig> GeneralSettings() const override;

private:
    Kestrel::Template::Configs::IConfigService& m_Config;
};

} // namespace Features::Leagues
