/*
 * Ties the leagues to the rest of the game through small event listeners. The tutorial service
 * tops up the bots of league number 1 and offers tutorial keywords, the mid-game starter tries to
 * open a league after a won level, and the online updater drops the cached player count. Each one
 * does nothing until its Init has run.
 */
#include "game/features/events/leagues/LeaguesHelpers.h"

namespace Features::Leagues {

void LeaguesTutorialService::Init()
{
    // The direct call covers a league that is already running; the subscription covers later ones,
    // and joining the reinitialization repeats the grant through Reinitialize.
    RewardBotsWithPoints();
    m_Leagues.OnNewLeagueStarted.Subscribe(this, [this] { RewardBotsWithPoints(); });
    m_Reinitialization.AddParticipant(*this);
}

void LeaguesTutorialService::RewardBotsWithPoints()
{
    if (m_Leagues.GetLeagueNumber() != 1)
        return;
    const auto settings = m_Configs.TutorialSettings();
    if (!settings || settings->FirstLeagueBotsScores.empty())
        return;
    const auto participants = m_Leagues.GetParticipants();
    std::int64_t total = 0;
    for (const auto& participant : participants)
        total = Amounts::Add(total, participant.Points());
    // Only the scores that have a bot to go to count, or they would be given again at every start.
    const auto bots = static_cast<std::size_t>(
        std::ranges::count_if(participants, [](const auto& participant) { return !participant.IsPlayer(); }));
    std::int64_t given = 0;
    for (std::size_t i = 0; i < settings->FirstLeagueBotsScores.size() && i < bots; ++i)
        given = Amounts::Add(given, settings->FirstLeagueBotsScores[i]);
    // The comparison makes repeated calls harmless. With scores 10, 20, 30 and two bots, given is
    // 30, so once the participants hold 30 in total nothing more is granted. The player's points
    // count towards that total too.
    if (total < given)
        m_Leagues.RewardBotsWithPoints(settings->FirstLeagueBotsScores);
}

void LeaguesTutorialService::AddKeys(int, std::vector<std::string>& keywords)
{
    if (IsScreenOpen)
        std::erase(keywords, GameTutorial::InLobbyKeyword);
    if (m_Leagues.Started() && m_Profile.IsRegistered() && !m_ProfileSystem.ProfileCreationPopupOpened()
        && !m_ProfileSystem.ProfilePopupOpened() && m_Leagues.IsOnline() && m_Leagues.GetLeagueNumber() == 1)
        keywords.emplace_back(LeaguesAvailableKeyword);
}

void LeaguesTutorialInitCommand::BindDependencies()
{
    Bind<LeaguesTutorialService>().To<LeaguesTutorialService>();
}

Task<> LeaguesTutorialInitCommand::InitServices()
{
    auto& service = Resolve<LeaguesTutorialService>();
    service.Init();
    Resolve<GameTutorial::IGameTutorialActiveTutorialProvider>().AddKeysProvider(service);
    return {};
}

void LeaguesMidGameStarter::Init()
{
    m_Levels.OnWinLevelPostLevelUp.Subscribe(this, [this] {
        try {
            // An exception is logged here so that it doesn't escape into the code that raised the
            // level event.
            m_Leagues.TryLoadOrStartNewLeagueMidGame();
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Exception: {0}", error.what());
        }
    });
}

void LeaguesUsersOnlineUpdater::Init()
{
    m_Leagues.OnNewLeagueStarted.Subscribe(this, [this] { m_Leagues.ResetOnlinePlayersCountCache(); });
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this,
        [this](const Kestrel::Platform::Navigator::INavigateState& state,
            Kestrel::Platform::Navigator::NavigateProgress progress) {
            if (state.Name() == "GameLobby"
                && progress == Kestrel::Platform::Navigator::NavigateProgress::NavigatedViewLoading)
                m_Leagues.ResetOnlinePlayersCountCache();
        });
}

} // namespace Features::Leagues
