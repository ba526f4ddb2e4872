/*
 * Binds the tile counter and its popup-facing system, then connects the counter to the board and
 * to the main level service.
 */
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingInitCommand.h"

#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingService.h"
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingSystem.h"

namespace Features::MahjongGameTileCounting {

void MahjongGameTileCountingInitCommand::BindDependencies()
{
    Bind<IMahjongGameTileCountingService>().To<MahjongGameTileCountingService>();
    // One implementation serves both interfaces, so the popups can ask for progress without
    // knowing the counting service.
    Bind<IMahjongGameTileCountingSystem,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant>()
        .To<MahjongGameTileCountingSystem>();
}

Task<> MahjongGameTileCountingInitCommand::InitServices()
{
    auto& service = Resolve<IMahjongGameTileCountingService>();
    service.Init();
    // Init listens to the board alone; a count starts only through a registered level service.
    service.RegisterLevelService(Resolve<Levels::ILevelsService>());
    return {};
}

} // namespace Features::MahjongGameTileCounting
