/*
 * Sets up tile counting: binds its service and system, then starts the service and gives it the
 * levels service.
 */
#include "game/features/mahjonggametilecounting/MahjongGameTileCountingInitCommand.h"

#include "game/features/mahjonggametilecounting/MahjongGameTileCountingService.h"
#include "game/features/mahjonggametilecounting/MahjongGameTileCountingSystem.h"

namespace Features::MahjongGameTileCounting {

void MahjongGameTileCountingInitCommand::BindDependencies()
{
    Bind<IMahjongGameTileCountingService>().To<MahjongGameTileCountingService>();
    // One binding serves two interfaces, so the interruption popup can reach the counting system
    // as its participant without knowing the class.
    Bind<IMahjongGameTileCountingSystem,
        MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupTilesCountParticipant>()
        .To<MahjongGameTileCountingSystem>();
}

Task<> MahjongGameTileCountingInitCommand::InitServices()
{
    auto& service = Resolve<IMahjongGameTileCountingService>();
    service.Init();
    // This follows Init, so Init can't count on having the levels service yet.
    service.RegisterLevelService(Resolve<Levels::ILevelsService>());
    return {};
}

} // namespace Features::MahjongGameTileCounting
