/*
 * Binds the back button system to its own type, with no interface between, and starts it in the
 * systems step.
 */
#include "game/features/shell/backbutton/BackButtonInitCommand.h"

#include "game/features/shell/backbutton/BackButtonSystem.h"

namespace Features::BackButton {

void BackButtonInitCommand::BindDependencies()
{
    Bind<BackButtonSystem>().ToSelf();
}

Task<> BackButtonInitCommand::InitSystems()
{
    Resolve<BackButtonSystem>().Init();
    return {};
}

} // namespace Features::BackButton
