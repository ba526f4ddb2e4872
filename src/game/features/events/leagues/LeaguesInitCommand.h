/*
 * Declares the command that overrides the feature's startup steps, from binding dependencies
 * through services and systems to navigation and debug, and the option page that the development
 * build shows for leagues. The page reaches the game through references given at construction and
 * keeps its own choices in two fields.
 */
#pragma once

#include "engine/console/IDebugService.h"
#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/LeaguesHistoryService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Leagues {

class LeaguesInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

/// The development build's page "Leagues".
class LeaguesDebugView final : public IOptionContainer {
public:
    LeaguesDebugView(ILeaguesService& leagues, ILeaguesRemoteConfigs& configs, LeaguesGardensService& gardens,
        ILeaguesBotsService& bots, ILeaguesServiceDebugger& debugger, ILeaguesBotsServiceDebugger& botsDebugger)
        : m_Leagues(leagues),
          m_Configs(configs),
          m_Gardens(gardens),
          m_Bots(bots),
          m_Debugger(debugger),
          m_BotsDebugger(botsDebugger)
    {
    }

    void Describe(DebugOptions& options) override;

private:
    void Shift(int shift);

    // The page owns none of these six services: whoever creates it must keep them alive for as
    // long as the page can be used.
    ILeaguesService& m_Leagues;
    ILeaguesRemoteConfigs& m_Configs;
    LeaguesGardensService& m_Gardens;
    ILeaguesBotsService& m_Bots;
    ILeaguesServiceDebugger& m_Debugger;
    ILeaguesBotsServiceDebugger& m_BotsDebugger;
    std::optional<std::string> m_Selected;
    int m_PutUserToPlace = 1;
};

} // namespace Features::Leagues
