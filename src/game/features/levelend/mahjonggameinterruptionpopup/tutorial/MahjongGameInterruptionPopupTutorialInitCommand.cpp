/*
 * Wires up the tutorials shown around the first lost hand. Bindings come first; then the service
 * is registered as a source of tutorial keywords and settles who should see the tutorials at all,
 * and finally the system subscribes to the popup.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialInitCommand.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialSystem.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::MahjongGameInterruptionPopup {

void MahjongGameInterruptionPopupTutorialInitCommand::BindDependencies()
{
    // Bound under its own class too, because InitServices resolves it by that type: the tutorial
    // interface alone does not show the keys provider that AddKeysProvider takes.
    Bind<IMahjongGameInterruptionPopupTutorialService, MahjongGameInterruptionPopupTutorialService>()
        .To<MahjongGameInterruptionPopupTutorialService>();
    BindLogger<MahjongGameInterruptionPopupTutorialSystem>(MahjongGameInterruptionPopupConstants::LogChannel);
    Bind<IMahjongGameInterruptionPopupTutorialSystem>().To<MahjongGameInterruptionPopupTutorialSystem>();
}

Task<> MahjongGameInterruptionPopupTutorialInitCommand::InitServices()
{
    auto& service = Resolve<MahjongGameInterruptionPopupTutorialService>();
    Resolve<GameTutorial::IGameTutorialActiveTutorialProvider>().AddKeysProvider(service);
    service.CheckAvailability();
    return {};
}

Task<> MahjongGameInterruptionPopupTutorialInitCommand::InitSystems()
{
    // Nothing else here starts the system; without this call it would never hear of a full hand.
    Resolve<IMahjongGameInterruptionPopupTutorialSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameInterruptionPopup
