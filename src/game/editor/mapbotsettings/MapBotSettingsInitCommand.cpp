/*
 * Registers the settings screen with the navigator, tying its navigation name to the scene it
 * opens and asking for a silent load before navigation.
 */
#include "game/editor/mapbotsettings/MapBotSettingsInitCommand.h"

#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapBotSettings {

void MapBotSettingsInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = MapBotSettingsConstants::Navigation::Name,
        .SceneName = MapBotSettingsConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapBotSettings
