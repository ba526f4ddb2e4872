/*
 * Binds the bot's service interface to its implementation and registers the bot's screen with the
 * navigator.
 */
#include "game/editor/mapbot/MapBotInitCommand.h"

#include "game/editor/mapbot/MapBotService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapBot {

void MapBotInitCommand::BindDependencies()
{
    Bind<IMapBotService>().To<MapBotService>();
}

void MapBotInitCommand::InitNavigation(INavigator& navigator)
{
    // Only the load before navigation is set; the view's own load type stays at the config's
    // default.
    navigator.AddConfig({
        .Name = MapBotConstants::Navigation::Name,
        .SceneName = MapBotConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapBot
