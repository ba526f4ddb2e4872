/*
 * Binds the visual service of the coin counter to its interface and initialises it through that
 * interface when the services start.
 */
#include "game/features/coinscountervisual/CoinsCounterVisualInitCommand.h"

#include "game/features/coinscountervisual/CoinsCounterVisualService.h"

namespace Features::CoinsCounterVisual {

void CoinsCounterVisualInitCommand::BindDependencies()
{
    Bind<ICoinsCounterVisualService>().To<CoinsCounterVisualService>();
}

Task<> CoinsCounterVisualInitCommand::InitServices()
{
    Resolve<ICoinsCounterVisualService>().Init();
    return {};
}

} // namespace Features::CoinsCounterVisual
