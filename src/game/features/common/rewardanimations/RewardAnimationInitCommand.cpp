/*
 * Sets up reward flights in two steps: binding registers the service and makes sure its signals
 * are declared, and InitServices then lets the service hook into rewards and reinitialization.
 */
#include "game/features/common/rewardanimations/RewardAnimationInitCommand.h"

#include "engine/core/SignalBus.h"
#include "game/features/common/rewardanimations/RewardAnimationConstants.h"
#include "game/features/common/rewardanimations/RewardAnimationService.h"

namespace Features::RewardAnimations {
namespace {

// Declared once, whichever of their users starts first.
template <class Signal>
void DeclareOnce(SignalBus& signalBus)
{
    if (!signalBus.IsSignalDeclared<Signal>())
        signalBus.DeclareSignal<Signal>();
}

} // namespace

void RewardAnimationInitCommand::BindDependencies()
{
    Bind<IRewardAnimationService>().To<RewardAnimationService>();

    // The bus is resolved while features are still binding, so it must have been bound before this
    // command runs.
    auto& signalBus = Resolve<SignalBus>();
    DeclareOnce<RewardAnimationSignals::FlyAnimation>(signalBus);
    DeclareOnce<RewardAnimationSignals::CountAnimation>(signalBus);
    DeclareOnce<RewardAnimationSignals::BoostersContainerDynamicState>(signalBus);
}

Task<> RewardAnimationInitCommand::InitServices()
{
    // Until this call no collected reward is noted by itself, even with the animation flag set.
    Resolve<IRewardAnimationService>().Init();
    return {};
}

} // namespace Features::RewardAnimations
