/*
 * Opens the leagues once the player's level reaches the configured minimum. Without settings
 * MinLevel() gives 0, which a level of 0 or more would reach, so Available() tests for the
 * settings themselves before it compares.
 */
#pragma once

#include "game/features/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/leagues/ILeaguesService.h"
#include "game/features/userprogress/IUserProgressService.h"

namespace Features::Leagues {

class LeaguesService final : public ILeaguesService {
public:
    LeaguesService(UserProgress::IUserProgressService& progress, ILeaguesRemoteConfigs& configs)
        : m_Progress(progress), m_Configs(configs)
    {
    }

    /// Closed while their settings are missing or damaged.
    bool Available() const override { return m_Configs.GeneralSettings() && m_Progress.GetLevel() >= MinLevel(); }
    int MinLevel() const override;

private:
    UserProgress::IUserProgressService& m_Progress;
    ILeaguesRemoteConfigs& m_Configs;
};

} // namespace Features::Leagues
