#include "game/startup/DebugConsoleInitCommand.h"

#include "engine/console/views/DebugConsoleView.h"

namespace Game::Initialization {

Task<> DebugConsoleInitCommand::ExecuteInternal()
{
    Bind<IDebugService, DebugService>().To<DebugService>();
    DebugConsoleView::Install();
    // The user's start-up turns it on for developers.
    Resolve<IDebugService>().SetTriggerEnabled(false);
    return {};
}

} // namespace Game::Initialization
