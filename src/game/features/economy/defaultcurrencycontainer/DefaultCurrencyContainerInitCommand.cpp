/*
 * Registers one default container path with the rewards system, under the container resource type.
 */
#include "game/features/economy/defaultcurrencycontainer/DefaultCurrencyContainerInitCommand.h"

#include "game/features/economy/defaultcurrencycontainer/DefaultCurrencyContainerConstants.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DefaultCurrencyContainer {

Task<> DefaultCurrencyContainerInitCommand::InitSystems()
{
    Resolve<IRewardsSystem>()[RewardSystemResourceType::Container].RegisterDefault(
        DefaultCurrencyContainerConstants::ContainerResourcePath);
    // Registration is finished by now, so the empty task leaves nothing to await.
    return {};
}

} // namespace Features::DefaultCurrencyContainer
