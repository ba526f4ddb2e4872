/*
 * Binds the coin counter's service and initialises it.
 */
#include "game/features/economy/coinscountervisual/CoinsCounterVisualInitCommand.h"

#include "game/features/economy/coinscountervisual/CoinsCounterVisualService.h"

namespace Features::CoinsCounterVisual {

void CoinsCounterVisualInitCommand::BindDependencies()
{
    Bind<ICoinsCounterVisualService>().To<CoinsCounterVisualService>();
}

Task<> CoinsCounterVisualInitCommand::InitServices()
{
    // Until this runs the service holds its default settings, in which the counter is off.
    Resolve<ICoinsCounterVisualService>().Init();
    return {};
}

} // namespace Features::CoinsCounterVisual
