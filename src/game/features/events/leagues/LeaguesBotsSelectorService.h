/*
 * Declares the selector that gives a new league its bot names and types, using remote configs, the
 * player's profile, the league history and a name provider.
 */
#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/player/profile/IProfileService.h"

namespace Features::Leagues {

class LeaguesBotsSelectorService final : public ILeaguesBotsSelectorService {
public:
    // Bounds the repeated requests for names after the first one, so a provider with too few fresh
    // names can't hold up the league start.
    static constexpr int MaxRefills = 99;

    LeaguesBotsSelectorService(
        ILeaguesRemoteConfigs& configs, Profile::IProfileService& profile, ILeaguesHistoryService& history)
        : m_Configs(configs), m_Profile(profile), m_History(history)
    {
    }

    // Stores just the address, so the provider must outlive its use here.
    void Init(ILeaguesBotsSelectorDataProvider& dataProvider) override { m_DataProvider = &dataProvider; }
    OrderedMap<std::string, std::string> SelectBotsForLeague(const std::string& leagueName, int botsCount) override;

private:
    std::vector<std::string> SelectNames(int count);

    ILeaguesRemoteConfigs& m_Configs;
    Profile::IProfileService& m_Profile;
    ILeaguesHistoryService& m_History;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesBotsSelectorService");
    ILeaguesBotsSelectorDataProvider* m_DataProvider = nullptr;
};

} // namespace Features::Leagues
