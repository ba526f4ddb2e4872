#pragma once

#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/events/leagues/ILeaguesRemoteConfigs.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::Leagues {

/// The first league is the tutorial: its bots get modest starting scores once, and the league tutorial may run
/// while the player is registered and online in it.
class LeaguesTutorialService final : public GameTutorial::IGameTutorialActiveTutorialKeysProvider,
                                     public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                     public Owner {
public:
    static constexpr auto LeaguesAvailableKeyword = "[leagues-available]";

    LeaguesTutorialService(ILeaguesService& leagues, ILeaguesRemoteConfigs& configs, Profile::IProfileService& profile,
        Profile::IProfileSystem& profileSystem,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Leagues(leagues),
          m_Configs(configs),
          m_Profile(profile),
          m_ProfileSystem(profileSystem),
          m_Reinitialization(reinitialization)
    {
    }

    /// Holds the league screen's progress animation while a tutorial step shows.
    bool IsProgressPaused = false;
    /// While the league's screen covers the lobby, the lobby's own tutorials wait: what they point at is hidden.
    bool IsScreenOpen = false;

    void Init();
    void AddKeys(int currentLevel, std::vector<std::string>& keywords) override;
    Task<> Reinitialize(ReinitializationProgress) override
    {
        RewardBotsWithPoints();
        return {};
    }

private:
    void RewardBotsWithPoints();

    ILeaguesService& m_Leagues;
    ILeaguesRemoteConfigs& m_Configs;
    Profile::IProfileService& m_Profile;
    Profile::IProfileSystem& m_ProfileSystem;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
};

class LeaguesTutorialInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

/// Opens the leagues as soon as a won level reaches their level.
class LeaguesMidGameStarter final : public Owner {
public:
    LeaguesMidGameStarter(Levels::ILevelsService& levels, ILeaguesService& leagues)
        : m_Levels(levels), m_Leagues(leagues)
    {
    }

    void Init();

private:
    Levels::ILevelsService& m_Levels;
    ILeaguesService& m_Leagues;
    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesMidGameStarter");
};

/// Draws a new number of players online when the lobby is entered or a league starts.
class LeaguesUsersOnlineUpdater final : public Owner {
public:
    LeaguesUsersOnlineUpdater(Kestrel::Platform::Navigator::INavigator& navigator, ILeaguesService& leagues)
        : m_Navigator(navigator), m_Leagues(leagues)
    {
    }

    void Init();

private:
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    ILeaguesService& m_Leagues;
};

} // namespace Features::Leagues
