/*
 * Wires the feature into the game's start-up. Interfaces are bound to their concrete classes, and
 * the service and the system each get a user model as well. The configs and the service start in
 * the services step, the system in the systems step.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerInitCommand.h"

#include "game/features/events/gameeventsmanager/GameEventsManagerConstants.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerService.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerSystem.h"

namespace Features::GameEventsManager {

void GameEventsManagerInitCommand::BindDependencies()
{
    BindLogger<GameEventsManagerConfigs>(GameEventsManagerConstants::LoggerChannelName);
    Bind<IGameEventsManagerConfigs>().To<GameEventsManagerConfigs>();
    BindUserModel<GameEventsManagerService, GameEventsManagerUserModel>();
    Bind<IGameEventsManagerTimersProvider>().To<GameEventsManagerTimersProvider>();
    Bind<IGameEventsManagerService>().To<GameEventsManagerService>();
    BindUserModel<GameEventsManagerSystem, GameEventsManagerSystemUserModel>();
    Bind<IGameEventsManagerSystem>().To<GameEventsManagerSystem>();
}

Task<> GameEventsManagerInitCommand::InitServices()
{
    // A settings set has to be chosen first, since the service refuses activation while the
    // configs are not valid.
    Resolve<IGameEventsManagerConfigs>().Init();
    Resolve<IGameEventsManagerService>().Init();
    return {};
}

Task<> GameEventsManagerInitCommand::InitSystems()
{
    Resolve<IGameEventsManagerSystem>().Init();
    return {};
}

} // namespace Features::GameEventsManager
