/*
 * Registers the coins rush's classes with the dependency container and starts its service, its
 * system and its analytics. The bindings have to exist before the Init methods run, since those
 * resolve what was bound. The analytics command binds just its own three classes and relies on the
 * rush's processor and providers from the first command, so it cannot work alone.
 */
#include "game/features/events/coinsrush/CoinsRushInitCommand.h"

#include "game/features/events/coinsrush/CoinsRushAnalytics.h"
#include "game/features/events/coinsrush/CoinsRushService.h"
#include "game/features/events/coinsrush/CoinsRushSystem.h"

namespace Features::CoinsRush {

void CoinsRushInitCommand::BindDependencies()
{
    Bind<CoinsRushRuleContext>().To<CoinsRushRuleContext>();
    Bind<CoinsRushCommandsKeeper>().To<CoinsRushCommandsKeeper>();
    Bind<CoinsRushCommandsProcessor>().To<CoinsRushCommandsProcessor>();
    Bind<CoinsRushConditionsKeeper>().To<CoinsRushConditionsKeeper>();
    // The class and its interface resolve through this one binding.
    Bind<CoinsRushConditionsProcessor, ICoinsRushConditionsProcessor>().To<CoinsRushConditionsProcessor>();
    Bind<CoinsRushCleverCommandsKeeper>().To<CoinsRushCleverCommandsKeeper>();
    Bind<CoinsRushCleverCommandsProcessor>().To<CoinsRushCleverCommandsProcessor>();
    Bind<CoinsRushApplicationEventsProcessor>().To<CoinsRushApplicationEventsProcessor>();
    Bind<CoinsRushEventActionsProvider>().To<CoinsRushEventActionsProvider>();
    Bind<CoinsRushTimersProvider>().To<CoinsRushTimersProvider>();
    Bind<CoinsRushGeneralDataProvider>().To<CoinsRushGeneralDataProvider>();
    Bind<CoinsRushOpponentsProvider>().To<CoinsRushOpponentsProvider>();
    Bind<CoinsRushRewardsProvider>().To<CoinsRushRewardsProvider>();
    Bind<CoinsRushViewConfigProvider>().To<CoinsRushViewConfigProvider>();
    // A saved model is bound together with the class it belongs to: the snapshots here, the run
    // itself with the service below.
    BindUserModel<CoinsRushSnapshotsProvider, CoinsRushSnapshotsUserModel>();
    Bind<CoinsRushSnapshotsProvider>().To<CoinsRushSnapshotsProvider>();
    BindUserModel<CoinsRushService, CoinsRushUserModel>();
    // Names interfaces only, so other code asks for the service by one of these and not by its
    // class.
    Bind<ICoinsRushService, GameEventsManager::IGameEventsManagerParticipant>().To<CoinsRushService>();
    // Limited to injection into CoinsRushSystem; this binding does not serve another class that
    // asks for the presenter.
    Bind<CoinsRushSystemDisplayDataPresenter>()
        .To<CoinsRushSystemDisplayDataPresenter>()
        .WhenInjectedInto<CoinsRushSystem>();
    // One binding for three roles: the system also takes part in the interruption popup and in the
    // win popup.
    Bind<ICoinsRushSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>()
        .To<CoinsRushSystem>();
}

Task<> CoinsRushInitCommand::InitServices()
{
    Resolve<ICoinsRushService>().Init();
    return {};
}

Task<> CoinsRushInitCommand::InitSystems()
{
    Resolve<ICoinsRushSystem>().Init();
    return {};
}

void CoinsRushAnalyticsInitCommand::BindDependencies()
{
    Bind<CoinsRushAnalyticsCommandsKeeper>().To<CoinsRushAnalyticsCommandsKeeper>();
    Bind<CoinsRushAnalyticsDataModelsProvider>().To<CoinsRushAnalyticsDataModelsProvider>();
    Bind<CoinsRushAnalyticsService>().To<CoinsRushAnalyticsService>();
}

Task<> CoinsRushAnalyticsInitCommand::InitServices()
{
    // Until this runs the two report commands are not among the rush's commands, so neither the
    // start nor the end of a run is reported through them.
    Resolve<CoinsRushAnalyticsService>().Init();
    return {};
}

} // namespace Features::CoinsRush
