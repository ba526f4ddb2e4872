/*
 * Binds the emergency rewards service with its user model and the system beside it, and starts
 * each through its Init. Both are resolved here by interface, so the start-up steps don't depend
 * on the concrete classes.
 */
#include "game/features/emergencyrewards/EmergencyRewardsInitCommand.h"

#include "game/features/emergencyrewards/EmergencyRewardsService.h"
#include "game/features/emergencyrewards/EmergencyRewardsSystem.h"

namespace Features::EmergencyRewards {

void EmergencyRewardsInitCommand::BindDependencies()
{
    BindUserModel<EmergencyRewardsService, EmergencyRewardsUserModel>();
    Bind<IEmergencyRewardsService>().To<EmergencyRewardsService>();
    Bind<IEmergencyRewardsSystem>().To<EmergencyRewardsSystem>();
}

Task<> EmergencyRewardsInitCommand::InitServices()
{
    Resolve<IEmergencyRewardsService>().Init();
    return {};
}

Task<> EmergencyRewardsInitCommand::InitSystems()
{
    Resolve<IEmergencyRewardsSystem>().Init();
    return {};
}

} // namespace Features::EmergencyRewards
