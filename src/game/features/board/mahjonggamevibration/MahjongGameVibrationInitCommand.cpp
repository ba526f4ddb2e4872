/*
 * Binds the vibration interfaces to their implementations, so that the container can supply the
 * services that their constructors ask for.
 */
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationInitCommand.h"

#include "game/features/board/mahjonggamevibration/MahjongGameVibration.h"

namespace Features::MahjongGameVibration {

void MahjongGameVibrationInitCommand::BindDependencies()
{
    // Gives the service the saved model that its constructor takes by reference.
    BindUserModel<MahjongGameVibrationService, MahjongGameVibrationUserModel>();
    Bind<IMahjongGameVibrationService>().To<MahjongGameVibrationService>();
    Bind<IMahjongGameVibrationMainSystem>().To<MahjongGameVibrationMainSystem>();
    Bind<IMahjongGameVibrationDominoSystem>().To<MahjongGameVibrationDominoSystem>();
    Bind<IMahjongGameVibrationBoosterSystem>().To<MahjongGameVibrationBoosterSystem>();
}

} // namespace Features::MahjongGameVibration
