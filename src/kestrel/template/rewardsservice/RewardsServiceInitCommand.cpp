#include "kestrel/template/rewardsservice/RewardsServiceInitCommand.h"

#include "kestrel/template/rewardsservice/RewardsService.h"

namespace Kestrel::Template::Features::RewardsService {

void RewardsServiceInitCommand::BindDependencies()
{
    BindLogger<RewardsService>("RewardsService");
    Bind<IRewardsService>().To<RewardsService>();
}

} // namespace Kestrel::Template::Features::RewardsService
