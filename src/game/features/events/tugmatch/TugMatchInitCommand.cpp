/*
 * Wires the tug match into the dependency container and starts it. The first command binds the
 * configuration, providers, match parts and system, then initialises the services and the system;
 * the second does the same for analytics. The bindings have to exist before the Init steps run,
 * since those resolve their objects by interface.
 */
#include "game/features/events/tugmatch/TugMatchInitCommand.h"

#include "game/features/events/tugmatch/TugMatchAnalytics.h"
#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/events/tugmatch/TugMatchService.h"
#include "game/features/events/tugmatch/TugMatchSystem.h"

namespace Features::TugMatch {

void TugMatchInitCommand::BindDependencies()
{
    // Supplies the logger that the TugMatchConfigs constructor takes.
    BindLogger<TugMatchConfigs>(TugMatchConstants::LoggerChannel);
    Bind<ITugMatchConfigs>().To<TugMatchConfigs>();
    Bind<ITugMatchAvatarsAndThemesProvider>().To<TugMatchAvatarsAndThemesProvider>();
    Bind<ITugMatchGeneralDataProvider>().To<TugMatchGeneralDataProvider>();
    Bind<ITugMatchRewardsProvider>().To<TugMatchRewardsProvider>();
    Bind<ITugMatchTimersProvider>().To<TugMatchTimersProvider>();
    // Ties the saved model to the class that uses it; the match parts below get theirs in the same
    // way.
    BindUserModel<TugMatchService, TugMatchUserModel>();
    // One binding covers both interfaces, so the events manager can reach the service as a
    // participant.
    Bind<ITugMatchService, GameEventsManager::IGameEventsManagerParticipant>().To<TugMatchService>();

    BindUserModel<TugMatchParticipantsFactory, TugMatchParticipantUserModel>();
    Bind<ITugMatchParticipantsFactory>().To<TugMatchParticipantsFactory>();
    BindUserModel<TugMatchOpponentsGameSubService, TugMatchOpponentsUserModel>();
    Bind<ITugMatchOpponentsGameSubService>().To<TugMatchOpponentsGameSubService>();
    BindUserModel<TugMatchTableGameSubService, TugMatchTableUserModel>();
    Bind<ITugMatchTableGameSubService>().To<TugMatchTableGameSubService>();
    BindUserModel<TugMatchBotGameSubService, TugMatchBotUserModel>();
    Bind<ITugMatchBotGameSubService>().To<TugMatchBotGameSubService>();
    Bind<ITugMatchGameService>().To<TugMatchGameService>();
    // The system is also bound as a participant of the interruption popup and of the win popup.
    Bind<ITugMatchSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>()
        .To<TugMatchSystem>();
}

Task<> TugMatchInitCommand::InitServices()
{
    // The configuration goes first: until its Init has run no record is held, IsValid is false,
    // and the services started after it would find no stages.
    Resolve<ITugMatchConfigs>().Init();
    Resolve<ITugMatchService>().Init();
    Resolve<ITugMatchGameService>().Init();
    return {};
}

Task<> TugMatchInitCommand::InitSystems()
{
    Resolve<ITugMatchSystem>().Init();
    return {};
}

void TugMatchAnalyticsInitCommand::BindDependencies()
{
    Bind<ITugMatchAnalyticsService>().To<TugMatchAnalyticsService>();
    // Bound to itself because InitServices resolves it by its concrete type.
    Bind<TugMatchAnalyticsEventPreprocessor>().To<TugMatchAnalyticsEventPreprocessor>();
}

Task<> TugMatchAnalyticsInitCommand::InitServices()
{
    Resolve<ITugMatchAnalyticsService>().Init();
    // From here on the analytics manager has the preprocessor among its own.
    Resolve<Kestrel::Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Resolve<TugMatchAnalyticsEventPreprocessor>());
    return {};
}

} // namespace Features::TugMatch
