/*
 * Registers the difficulty screen with the navigator, pairing the navigation name with its scene
 * from the feature's constants and asking for the silent load type before navigation.
 */
#include "game/editor/mapdifficultysettings/MapDifficultySettingsInitCommand.h"

#include "game/editor/mapdifficultysettings/MapDifficultySettingData.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapDifficultySettings {

void MapDifficultySettingsInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = MapDifficultySettingsConstants::Navigation::Name,
        .SceneName = MapDifficultySettingsConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapDifficultySettings
