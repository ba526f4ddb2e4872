/*
 * Gives the rewards system one default resource for the Container kind.
 */
#include "game/features/defaultcurrencycontainer/DefaultCurrencyContainerInitCommand.h"

#include "game/features/defaultcurrencycontainer/DefaultCurrencyContainerConstants.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DefaultCurrencyContainer {

Task<> DefaultCurrencyContainerInitCommand::InitSystems()
{
    // No currency name is passed here, unlike RegisterResource, which ties a path to one currency
    // such as coins.
    Resolve<IRewardsSystem>()[RewardSystemResourceType::Container].RegisterDefault(
        DefaultCurrencyContainerConstants::ContainerResourcePath);
    return {};
}

} // namespace Features::DefaultCurrencyContainer
