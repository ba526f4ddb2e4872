/*
 * Ties the restart flow's interface to its implementation, so that users such as the popup's view
 * depend on the interface alone.
 */
#include "game/features/levelend/mahjonggamerestartpopup/MahjongGameRestartPopupInitCommand.h"

#include "game/features/levelend/mahjonggamerestartpopup/MahjongGameRestartPopupSystem.h"

namespace Features::MahjongGameRestartPopup {

void MahjongGameRestartPopupInitCommand::BindDependencies()
{
    Bind<IMahjongGameRestartPopupSystem>().To<MahjongGameRestartPopupSystem>();
}

} // namespace Features::MahjongGameRestartPopup
