/*
 * Makes the restart popup's system available under its interface, so that other code needn't know
 * the concrete class.
 */
#include "game/features/mahjonggamerestartpopup/MahjongGameRestartPopupInitCommand.h"

#include "game/features/mahjonggamerestartpopup/MahjongGameRestartPopupSystem.h"

namespace Features::MahjongGameRestartPopup {

void MahjongGameRestartPopupInitCommand::BindDependencies()
{
    Bind<IMahjongGameRestartPopupSystem>().To<MahjongGameRestartPopupSystem>();
}

} // namespace Features::MahjongGameRestartPopup
