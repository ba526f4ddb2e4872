/*
 * Registers the dialog system under its own type, as it has no interface, and then subscribes it
 * to failed links.
 */
#include "game/features/player/linkdialog/LinkDialogInitCommand.h"

#include "game/features/player/linkdialog/LinkDialogSystem.h"

namespace Features::LinkDialog {

void LinkDialogInitCommand::BindDependencies()
{
    Bind<LinkDialogSystem>().ToSelf();
}

Task<> LinkDialogInitCommand::InitSystems()
{
    Resolve<LinkDialogSystem>().Init();
    return {};
}

} // namespace Features::LinkDialog
