/*
 * Binds a service with its user model and a system to their interfaces, then resolves each through
 * its interface and calls its Init. BindDependencies has to run before the other two methods,
 * because they can only resolve what it has bound by then.
 */
#include "game/features/adsdailyprogress/AdsDailyProgressInitCommand.h"

#include "game/features/adsdailyprogress/AdsDailyProgressConstants.h"
#include "game/features/adsdailyprogress/AdsDailyProgressService.h"
#include "game/features/adsdailyprogress/AdsDailyProgressSystem.h"

namespace Features::AdsDailyProgress {

void AdsDailyProgressInitCommand::BindDependencies()
{
    BindLogger<AdsDailyProgressService, AdsDailyProgressSystem>(AdsDailyProgressConstants::LoggerChannel);
    BindUserModel<AdsDailyProgressService, AdsDailyProgressUserModel>();
    Bind<IAdsDailyProgressService>().To<AdsDailyProgressService>();
    Bind<IAdsDailyProgressSystem>().To<AdsDailyProgressSystem>();
}

Task<> AdsDailyProgressInitCommand::InitServices()
{
    Resolve<IAdsDailyProgressService>().Init();
    return {};
}

Task<> AdsDailyProgressInitCommand::InitSystems()
{
    Resolve<IAdsDailyProgressSystem>().Init();
    return {};
}

} // namespace Features::AdsDailyProgress
