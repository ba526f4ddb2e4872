/*
 * Wires the time task together in two commands, one for the game logic and one for its analytics.
 * The bindings have to be in place first, since the Init steps resolve what they bind.
 */
#include "game/features/events/timetask/TimeTaskInitCommand.h"

#include "game/features/events/timetask/TimeTaskAnalyticsService.h"
#include "game/features/events/timetask/TimeTaskConstants.h"
#include "game/features/events/timetask/TimeTaskService.h"
#include "game/features/events/timetask/TimeTaskSystem.h"

namespace Features::TimeTask {

void TimeTaskInitCommand::BindDependencies()
{
    BindUserModel<TimeTaskConfigs, TimeTaskConfigsUserModel>();
    BindLogger<TimeTaskConfigs>(TimeTaskConstants::LoggerChannel);
    Bind<ITimeTaskConfigs>().To<TimeTaskConfigs>();
    Bind<ITimeTaskGeneralDataProvider>().To<TimeTaskGeneralDataProvider>();
    Bind<ITimeTaskRewardsProvider>().To<TimeTaskRewardsProvider>();
    Bind<ITimeTaskTimersProvider>().To<TimeTaskTimersProvider>();
    BindUserModel<TimeTaskService, TimeTaskUserModel>();
    Bind<ITimeTaskService>().To<TimeTaskService>();
    BindUserModel<TimeTaskGameService, TimeTaskGameUserModel>();
    Bind<ITimeTaskGameService>().To<TimeTaskGameService>();
    // The system is also bound as a participant of the win popup, which can reach it through that
    // interface.
    Bind<ITimeTaskSystem, MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant>().To<TimeTaskSystem>();
}

Task<> TimeTaskInitCommand::InitServices()
{
    // The configs go first, so that their records are read before the service's own Init runs.
    Resolve<ITimeTaskConfigs>().Init();
    Resolve<ITimeTaskService>().Init();
    return {};
}

Task<> TimeTaskInitCommand::InitSystems()
{
    Resolve<ITimeTaskSystem>().Init();
    return {};
}

void TimeTaskAnalyticsInitCommand::BindDependencies()
{
    Bind<ITimeTaskAnalyticsService>().To<TimeTaskAnalyticsService>();
}

Task<> TimeTaskAnalyticsInitCommand::InitServices()
{
    // Subscribes to the game's events; one raised before this is not sent.
    Resolve<ITimeTaskAnalyticsService>().Init();
    return {};
}

} // namespace Features::TimeTask
