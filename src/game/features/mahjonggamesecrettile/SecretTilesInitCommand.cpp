/*
 * Binds and starts the service of the secret tiles, and creates and starts their system.
 */
#include "game/features/mahjonggamesecrettile/SecretTilesInitCommand.h"

#include "game/features/mahjonggamesecrettile/SecretTilesService.h"
#include "game/features/mahjonggamesecrettile/SecretTilesSystem.h"

namespace Features::MahjongGameSecretTile {

void SecretTilesInitCommand::BindDependencies()
{
    Bind<ISecretTilesService>().To<SecretTilesService>();
}

Task<> SecretTilesInitCommand::InitServices()
{
    Resolve<ISecretTilesService>().Init();
    return {};
}

Task<> SecretTilesInitCommand::InitSystems()
{
    // The system has no binding above, so it is created here by its concrete type, not resolved
    // like the service.
    Create<SecretTilesSystem>().Init();
    return {};
}

} // namespace Features::MahjongGameSecretTile
