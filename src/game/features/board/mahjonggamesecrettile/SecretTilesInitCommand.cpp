/*
 * Binds the secret tile service and system, then initializes each in its own stage. The service's
 * Init hooks clicks, undo and map generation; the system's Init hooks the magnet and the
 * vibrations.
 */
#include "game/features/board/mahjonggamesecrettile/SecretTilesInitCommand.h"

#include "game/features/board/mahjonggamesecrettile/SecretTilesService.h"
#include "game/features/board/mahjonggamesecrettile/SecretTilesSystem.h"

namespace Features::MahjongGameSecretTile {

void SecretTilesInitCommand::BindDependencies()
{
    Bind<ISecretTilesService>().To<SecretTilesService>();
    Bind<ISecretTilesSystem>().To<SecretTilesSystem>();
}

Task<> SecretTilesInitCommand::InitServices()
{
    Resolve<ISecretTilesService>().Init();
    return {};
}

Task<> SecretTilesInitCommand::InitSystems()
{
    Resolve<ISecretTilesSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameSecretTile
