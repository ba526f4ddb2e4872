/*
 * Binds the lobby service and registers the lobby as a screen the navigator can go to.
 */
#include "game/features/shell/lobby/LobbyInitCommand.h"

#include "game/features/shell/lobby/LobbyConstants.h"
#include "game/features/shell/lobby/LobbyService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::Lobby {

void LobbyInitCommand::BindDependencies()
{
    Bind<ILobbyService>().To<LobbyService>();
}

void LobbyInitCommand::InitNavigation(INavigator& navigator)
{
    using Kestrel::Platform::LoadType;
    // Ties the screen's name to the scene it loads, with both load types set to `Silent`.
    navigator.AddConfig({.Name = LobbyConstants::Navigation::Name,
        .SceneName = LobbyConstants::Navigation::SceneName,
        .PreNavigationLoadType = LoadType::Silent,
        .NavigatedViewLoadType = LoadType::Silent});
}

} // namespace Features::Lobby
