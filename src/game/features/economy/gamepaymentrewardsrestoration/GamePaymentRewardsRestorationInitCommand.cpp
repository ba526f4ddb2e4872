/*
 * Wires up the restoration of paid rewards. The bindings come first, because both init steps
 * resolve from them: the service becomes the listener that receives queued purchases, and the
 * system subscribes to its success event and registers for automatic display.
 */
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationInitCommand.h"

#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationNotificationsScheduler.h"
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentRewardsRestorationService.h"
#include "game/features/economy/gamepaymentrewardsrestoration/GamePaymentsRestoredRewardsSystem.h"

namespace Features::GamePaymentRewardsRestoration {

void GamePaymentRewardsRestorationInitCommand::BindDependencies()
{
    BindLogger<GamePaymentRewardsRestorationService>("GamePaymentRewardsRestoration");
    Bind<IGamePaymentRewardsRestorationService>().To<GamePaymentRewardsRestorationService>();
    // The concrete class is bound beside its interface, since the tests resolve it directly to
    // call Display.
    Bind<IGamePaymentsRestoredRewardsSystem, GamePaymentsRestoredRewardsSystem>()
        .To<GamePaymentsRestoredRewardsSystem>();
}

Task<> GamePaymentRewardsRestorationInitCommand::InitServices()
{
    Resolve<IGamePaymentRewardsRestorationService>().Init();
    // Created here without a binding; it has no effect until Init has subscribed it.
    Create<GamePaymentRewardsRestorationNotificationsScheduler>().Init();
    return {};
}

Task<> GamePaymentRewardsRestorationInitCommand::InitSystems()
{
    Resolve<IGamePaymentsRestoredRewardsSystem>().Init();
    return {};
}

} // namespace Features::GamePaymentRewardsRestoration
