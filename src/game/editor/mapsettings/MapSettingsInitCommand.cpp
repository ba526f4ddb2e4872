/*
 * Registers the rules editor's screen with the navigator under its name; unlike the lobby, it
 * lists no step to run before the screen opens.
 */
#include "game/editor/mapsettings/MapSettingsInitCommand.h"

#include "game/editor/mapsettings/MapSettingsRules.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapSettings {

void MapSettingsInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = MapSettingsConstants::Navigation::Name,
        .SceneName = MapSettingsConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapSettings
