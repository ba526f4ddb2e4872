/*
 * Binds the ads daily progress service, its user model and its system, puts service and system on
 * one log channel, and starts each through its Init. The service's Init only registers it with
 * others; a window starts or resumes later, when Activate succeeds.
 */
#include "game/features/events/adsdailyprogress/AdsDailyProgressInitCommand.h"

#include "game/features/events/adsdailyprogress/AdsDailyProgressConstants.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressService.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressSystem.h"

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
