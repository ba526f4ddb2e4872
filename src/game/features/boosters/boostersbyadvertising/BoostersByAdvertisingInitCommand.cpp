/*
 * Wires up the feature in three steps: bindings, then the services, then the system. The system
 * calls the service when the shop popup is requested, so the service is initialised in the earlier
 * step.
 */
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingInitCommand.h"

#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingConfigs.h"
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingService.h"
#include "game/features/boosters/boostersbyadvertising/BoostersByAdvertisingSystem.h"

namespace Features::BoostersByAdvertising {

void BoostersByAdvertisingInitCommand::BindDependencies()
{
    Bind<IBoostersByAdvertisingConfigs>().To<BoostersByAdvertisingConfigs>();
    Bind<IBoostersByAdvertisingService>().To<BoostersByAdvertisingService>();
    Bind<IBoostersByAdvertisingSystem>().To<BoostersByAdvertisingSystem>();
}

Task<> BoostersByAdvertisingInitCommand::InitServices()
{
    // Reads the config and selects a set within this call, before the service starts.
    Resolve<IBoostersByAdvertisingConfigs>().Init();
    Resolve<IBoostersByAdvertisingService>().Init();
    // Nothing here waits, so the returned task carries no work.
    return {};
}

Task<> BoostersByAdvertisingInitCommand::InitSystems()
{
    Resolve<IBoostersByAdvertisingSystem>().Init();
    return {};
}

} // namespace Features::BoostersByAdvertising
