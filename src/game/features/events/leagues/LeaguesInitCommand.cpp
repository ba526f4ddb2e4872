/*
 * Wires the leagues feature together in phases: bindings first, then services, systems, navigation
 * and a debug panel. The leagues service is initialised before the services around it, and a
 * league is loaded or started only once those are ready. The debug panel reads through the same
 * services as the game and writes through their debugger interfaces or the gardens service, so its
 * edits act on the real league state.
 */
#include "game/features/events/leagues/LeaguesInitCommand.h"

#include "engine/console/DebugOptions.h"
#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/events/leagues/LeaguesAnalytics.h"
#include "game/features/events/leagues/LeaguesBotsSelectorService.h"
#include "game/features/events/leagues/LeaguesBotsService.h"
#include "game/features/events/leagues/LeaguesHelpers.h"
#include "game/features/events/leagues/LeaguesRemoteConfigs.h"
#include "game/features/events/leagues/LeaguesScreenSystems.h"
#include "game/features/events/leagues/LeaguesService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/events/leagues/LeaguesSystem.h"
#include "game/features/events/leagues/LeaguesTimeService.h"
#include "game/features/events/leagues/LeaguesWinPopupSystem.h"

namespace Features::Leagues {

void LeaguesInitCommand::BindDependencies()
{
    Bind<ILeaguesRemoteConfigs>().To<LeaguesRemoteConfigs>();
    Bind<ILeaguesBotsSelectorService>().To<LeaguesBotsSelectorService>();
    // BindUserModel pairs a service with the storage model that holds its saved state; the
    // interfaces it is reached by are bound separately.
    BindUserModel<LeaguesBotsService, LeaguesBotsStorage>();
    Bind<ILeaguesBotsService, ILeaguesBotsServiceDebugger>().To<LeaguesBotsService>();
    BindUserModel<LeaguesHistoryService, LeaguesHistoryServiceStorage>();
    Bind<ILeaguesHistoryService>().To<LeaguesHistoryService>();
    BindUserModel<LeaguesTimeService, LeaguesTimeServiceStorage>();
    Bind<ILeaguesTimeService>().To<LeaguesTimeService>();
    BindUserModel<LeaguesGardensService, LeaguesGardensServiceStorage>();
    Bind<LeaguesGardensService>().To<LeaguesGardensService>();
    Bind<LeaguesFirstTryService>().To<LeaguesFirstTryService>();
    Bind<LeaguesRankLossWarningService>().To<LeaguesRankLossWarningService>();
    BindUserModel<LeaguesService, LeaguesServiceStorage>();
    Bind<ILeaguesService, ILeaguesServiceDebugger>().To<LeaguesService>();
    Bind<LeaguesImmediateDistributionService>().To<LeaguesImmediateDistributionService>();
    Bind<ILeaguesSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant>().To<LeaguesSystem>();
    Bind<LeaguesAutomaticDisplaySystem>().To<LeaguesAutomaticDisplaySystem>();
    Bind<ILeaguesWinPopupSystem, MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupAdvertisingCondition>()
        .To<LeaguesWinPopupSystem>();
    Bind<ILeaguesPopupsSystem, LeaguesPopupsSystem>().To<LeaguesPopupsSystem>();
    Bind<ILeaguesRankLossWarningSystem>().To<LeaguesRankLossWarningSystem>();
    Bind<ILeaguesGardensSystem>().To<LeaguesGardensSystem>();
    Bind<LeaguesUsersOnlineUpdater>().To<LeaguesUsersOnlineUpdater>();
    Bind<LeaguesMidGameStarter>().To<LeaguesMidGameStarter>();
    Bind<LeaguesAnalyticsService, MahjongGameWinPopup::IMahjongGameWinPopupStateListener>()
        .To<LeaguesAnalyticsService>();
    Bind<FirstTryServiceAnalyticsEventPreprocessor>().To<FirstTryServiceAnalyticsEventPreprocessor>();
}

Task<> LeaguesInitCommand::InitServices()
{
    auto& leagues = Resolve<ILeaguesService>();
    // Awaited so that the steps below find the leagues service fully initialised.
    co_await leagues.Init();
    Resolve<LeaguesFirstTryService>().Init();
    // Before the stored league is resumed, so that the session shows it as it was left.
    Resolve<LeaguesAnalyticsService>().Init();
    Resolve<LeaguesRankLossWarningService>().Init();
    Resolve<LeaguesImmediateDistributionService>().Init();
    // Comes after the Init calls above because loading or starting a league can raise events that
    // those services need to hear.
    leagues.TryLoadOrStartNewLeague();
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Resolve<FirstTryServiceAnalyticsEventPreprocessor>());
}

Task<> LeaguesInitCommand::InitSystems()
{
    Resolve<ILeaguesSystem>().Init();
    Resolve<LeaguesAutomaticDisplaySystem>().Init();
    Resolve<ILeaguesPopupsSystem>().Init();
    Resolve<ILeaguesGardensSystem>().Init();
    Resolve<ILeaguesRankLossWarningSystem>().Init();
    // From here on, a won level can open a league in mid-session, which the single attempt in
    // InitServices could not do for a player who wasn't eligible yet.
    Resolve<LeaguesMidGameStarter>().Init();
    return {};
}

void LeaguesInitCommand::InitNavigation(INavigator&)
{
    // Kept for this phase because the updater subscribes to the navigator's progress event.
    Resolve<LeaguesUsersOnlineUpdater>().Init();
}

void LeaguesInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<LeaguesDebugView>());
}

void LeaguesDebugView::Shift(int shift)
{
    const auto settings = m_Configs.GeneralSettings();
    // An empty list has to stop here, since the index below is taken modulo the count.
    if (!settings || settings->Leagues.empty())
        return;
    const auto& leagues = settings->Leagues;
    const auto found = std::ranges::find(leagues, m_Selected.value_or(m_Leagues.GetLeagueType()));
    const long count = static_cast<long>(leagues.size());
    // Adding count keeps the remainder from going negative. With 5 leagues, stepping back from
    // index 0 gives (0 - 1 + 5) % 5 = 4, and stepping forward from 4 gives 0. A league type
    // missing from the list selects index 0 whatever the shift.
    const long index = found == leagues.end() ? 0 : ((found - leagues.begin()) + shift + count) % count;
    m_Selected = leagues[static_cast<std::size_t>(index)];
    // The result follows the direction pressed, not the ranks, so wrapping back from the first
    // league to the last still counts as a demotion.
    m_Debugger.ChangeLeague(
        *m_Selected, shift < 0 ? LeaguesHistoryFinishResult::Demotion : LeaguesHistoryFinishResult::Promotion);
}

void LeaguesDebugView::Describe(DebugOptions& options)
{
    options.Category("Leagues");
    options.Action(" < ", [this] { Shift(-1); }).Sort(0);
    // Once a button has been pressed the selection wins over the actual league type, so this keeps
    // showing the last choice even if the league changes by other means.
    options.Value("League type", [this] { return m_Selected.value_or(m_Leagues.GetLeagueType()); }).Sort(1);
    options.Action(" > ", [this] { Shift(1); }).Sort(2);
    options.Action("Finish League", [this] { m_Debugger.FinishCurrentLeague(); }).Sort(3);
    options.Value("StartTime", [this] { return m_Debugger.CurrentLeagueStartTimePretty(); }).Sort(4);
    options.Value("FinishTime", [this] { return m_Debugger.CurrentLeagueFinishTimePretty(); }).Sort(5);
    options
        .Number(
            "User Points",
            [this] {
                // Finds the player by flag, not by position, and falls back to 0 when no
                // participant is the player.
                for (const auto& participant : m_Leagues.GetParticipants())
                    if (participant.IsPlayer())
                        return participant.Points();
                return std::int64_t{0};
            },
            [this](std::int64_t points) { m_Debugger.SetUserPoints(points); })
        .Sort(6);
    options
        .Number(
            "Cached Score", [this] { return m_Gardens.GetObservedScore(m_Leagues.GetLeagueNumber()); },
            [this](std::int64_t score) { m_Gardens.SetObservedScore(m_Leagues.GetLeagueNumber(), score); })
        .Sort(7);
    options
        .Number(
            "Cached GardenIndex", [this] { return m_Gardens.GetGardenAppliedStage(m_Leagues.GetLeagueNumber()); },
            [this](int index) { m_Gardens.SetGardenAppliedStage(m_Leagues.GetLeagueNumber(), index); })
        .Sort(8);
    options
        .Number(
            "Cached RewardIndex", [this] { return m_Gardens.GetCollectedRewardIndex(m_Leagues.GetLeagueNumber()); },
            [this](int index) { m_Gardens.SetCollectedRewardIndex(m_Leagues.GetLeagueNumber(), index); })
        .Sort(9);
    options
        .Number(
            "Promotion Places", [this] { return m_Debugger.GetPromotionPlacesCount(); },
            [this](int count) { m_Debugger.SetPromotionPlacesCount(count); })
        .Sort(10);
    options
        .Number(
            "Demotion Places", [this] { return m_Debugger.GetDemotionPlacesCount(); },
            [this](int count) { m_Debugger.SetDemotionPlacesCount(count); })
        .Sort(11);
    options.Action("Reset Bots Points", [this] { m_Debugger.ResetBotsScore(); }).Sort(12);
    options
        .Switch(
            "Bots Debug Mode", [this] { return m_BotsDebugger.DebugMode(); },
            [this](bool on) { m_BotsDebugger.SetDebugMode(on); })
        .Sort(13);
    options
        .Switch(
            "Bots Time Debug Mode", [this] { return m_BotsDebugger.TimeDebugMode(); },
            [this](bool on) { m_BotsDebugger.SetTimeDebugMode(on); })
        .Sort(14);
    options.Action("Increase attempt for Bots I.D.", [this] { m_Bots.IncreaseImmediateDistributionAttempt(); })
        .Sort(15);
    options
        .Number(
            "Move User To Place", [this] { return m_PutUserToPlace; }, [this](int place) { m_PutUserToPlace = place; })
        .Sort(20);
    // Places are counted from 1 in the panel and positions from 0, so place 1 becomes position 0.
    options.Action("Apply User Move", [this] { m_Debugger.MovePlayerToPosition(m_PutUserToPlace - 1); }).Sort(21);
}

} // namespace Features::Leagues
