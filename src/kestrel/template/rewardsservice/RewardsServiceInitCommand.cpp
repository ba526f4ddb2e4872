/*
 * Binds the reward service and the reward view system to their interfaces, and names the logger
 * that the service's constructor takes.
 */
#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"

#include "kestrel/template/rewardsservice/RewardsService.h"
#include "kestrel/template/rewardsservice/RewardsSystem.h"

namespace Kestrel::Template::Features::RewardsService {

void RewardsServiceInitCommand::BindDependencies()
{
    BindLogger<RewardsService>("RewardsService");
    Bind<IRewardsService>().To<RewardsService>();
    Bind<IRewardsSystem>().To<RewardsSystem>();
}

} // namespace Kestrel::Template::Features::RewardsService
