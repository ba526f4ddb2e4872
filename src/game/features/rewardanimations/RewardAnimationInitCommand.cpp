/*
 * Binds and starts the reward animation service, and declares the signals that go with it.
 */
#include "game/features/rewardanimations/RewardAnimationInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/rewardanimations/RewardAnimationConstants.h"
#include "game/features/rewardanimations/RewardAnimationService.h"

namespace Features::RewardAnimations {

void RewardAnimationInitCommand::BindDependencies()
{
    Bind<IRewardAnimationService>().To<RewardAnimationService>();

    // The bus must already be bound when this command runs. Declaring the signals in the binding
    // step puts them in place before `Init` below is called.
    auto& signalBus = Resolve<SignalBus>();
    signalBus.DeclareSignal<RewardAnimationSignals::FlyAnimation>();
    signalBus.DeclareSignal<RewardAnimationSignals::CountAnimation>();
    signalBus.DeclareSignal<RewardAnimationSignals::BoostersContainerDynamicState>();
}

Task<> RewardAnimationInitCommand::InitServices()
{
    Resolve<IRewardAnimationService>().Init();
    return {};
}

} // namespace Features::RewardAnimations
