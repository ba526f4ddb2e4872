/*
 * Wires the lives feature into the game: it binds the services, starts them, puts the check for
 * lives in front of the game view and registers the debug options.
 */
#include "game/features/progress/lives/LivesInitCommand.h"

#include "game/features/progress/lives/LivesAnalyticsService.h"
#include "game/features/progress/lives/LivesDebugOptions.h"
#include "game/features/progress/lives/LivesNotificationScheduler.h"
#include "game/features/progress/lives/LivesPreNavigation.h"
#include "game/features/progress/lives/LivesService.h"
#include "game/features/progress/lives/LivesSystem.h"

namespace Features::Lives {

void LivesInitCommand::BindDependencies()
{
    BindUserModel<LivesService, LivesUserModel>();
    Bind<ILivesService>().To<LivesService>();
    Bind<ILivesAnalyticsService>().To<LivesAnalyticsService>();
    Bind<ILivesSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant>().To<LivesSystem>();
}

Task<> LivesInitCommand::InitServices()
{
    // LivesService goes first because its Init puts the starting counts in place. The notification
    // scheduler compares the count with the maximum in its own Init, so it needs them by then.
    Resolve<ILivesService>().Init();
    Resolve<ILivesAnalyticsService>().Init();
    Resolve<ILivesSystem>().Init();
    Create<LivesNotificationScheduler>().Init();
    return {};
}

void LivesInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddPreNavigation("GameView", Instantiate<LivesPreNavigation>());
}

void LivesInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<LivesDebugOptions>());
}

} // namespace Features::Lives
