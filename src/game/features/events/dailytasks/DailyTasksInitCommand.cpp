/*
 * Binds the classes of the daily tasks in the container and starts them in stages. The bindings
 * have to come first, since the later stages resolve what they set up. Services start before the
 * system in their own stage, and analytics has a command of its own with separate bindings.
 */
#include "game/features/events/dailytasks/DailyTasksInitCommand.h"

#include "game/features/events/dailytasks/DailyTasksAnalyticsService.h"
#include "game/features/events/dailytasks/DailyTasksConstants.h"
#include "game/features/events/dailytasks/DailyTasksDebugView.h"
#include "game/features/events/dailytasks/DailyTasksService.h"
#include "game/features/events/dailytasks/DailyTasksSystem.h"
#include "game/features/events/dailytasks/DailyTasksTargetPicture.h"

namespace Features::DailyTasks {

void DailyTasksInitCommand::BindDependencies()
{
    BindUserModel<DailyTasksService, DailyTaskServiceStorage>();
    Bind<IDailyTasksServiceConfigParser>().To<DailyTasksServiceConfigParser>();
    Bind<IDailyTaskFactory>().To<DailyTaskFactory>();
    Bind<DailyTasksTargetPicture>().To<DailyTasksTargetPicture>();
    // Both interfaces lead to DailyTasksService, so the debug page's commands reach the class that
    // holds the tasks.
    Bind<IDailyTasksService, IDailyTasksServiceDebugger>().To<DailyTasksService>();
    // The system is bound under the two popup participant interfaces as well, which is how those
    // popups can find it.
    Bind<IDailyTasksSystem, MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
        MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>()
        .To<DailyTasksSystem>();
    BindLogger<DailyTasksDebugView>(DailyTasksConstants::LoggerChannel);
}

Task<> DailyTasksInitCommand::InitServices()
{
    // The tile task draws its picture among the unlocked ones of the catalogue, which nothing else loads before a
    // level: a set made as the game opens would otherwise ask for no picture at all.
    if (auto* pictures = GetContainer().TryResolve<MahjongGame::IMahjongGameGraphicsProvider>())
        co_await pictures->PreloadInternalGraphicsIfNeeded();
    // Without a graphics provider the preload is skipped and this runs at once. Init only
    // subscribes; the tasks themselves come later, with Activate.
    Resolve<IDailyTasksService>().Init();
}

Task<> DailyTasksInitCommand::InitSystems()
{
    Resolve<IDailyTasksSystem>().Init();
    return {};
}

void DailyTasksInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<DailyTasksDebugView>());
}

void DailyTasksAnalyticsInitCommand::BindDependencies()
{
    // Analytics keeps its state in a storage of its own, apart from that of the tasks.
    BindUserModel<DailyTasksAnalyticsService, DailyTasksAnalyticsStorage>();
    Bind<IDailyTasksAnalyticsService>().To<DailyTasksAnalyticsService>();
}

Task<> DailyTasksAnalyticsInitCommand::InitServices()
{
    Resolve<IDailyTasksAnalyticsService>().Init();
    return {};
}

} // namespace Features::DailyTasks
