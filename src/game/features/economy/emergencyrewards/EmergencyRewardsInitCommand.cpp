/*
 * Binds the saved model, the service and the system, then starts the last two in separate phases.
 * Both starts resolve interfaces, so the bindings must exist first.
 */
#include "game/features/economy/emergencyrewards/EmergencyRewardsInitCommand.h"

#include "game/features/economy/emergencyrewards/EmergencyRewardsService.h"
#include "game/features/economy/emergencyrewards/EmergencyRewardsSystem.h"

namespace Features::EmergencyRewards {

void EmergencyRewardsInitCommand::BindDependencies()
{
    BindUserModel<EmergencyRewardsService, EmergencyRewardsUserModel>();
    Bind<IEmergencyRewardsService>().To<EmergencyRewardsService>();
    Bind<IEmergencyRewardsSystem>().To<EmergencyRewardsSystem>();
}

Task<> EmergencyRewardsInitCommand::InitServices()
{
    // Fills the pending state that the system reads when asked whether it can display.
    Resolve<IEmergencyRewardsService>().Init();
    return {};
}

Task<> EmergencyRewardsInitCommand::InitSystems()
{
    Resolve<IEmergencyRewardsSystem>().Init();
    return {};
}

} // namespace Features::EmergencyRewards
