/*
 * Registers the run settings screen with the navigator under its name and scene, loading silently
 * before navigation and with a loader for the view.
 */
#include "game/editor/mapattemptssettings/MapAttemptsSettingsInitCommand.h"

#include "game/editor/mapattemptssettings/MapAttemptsSettingsRules.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapAttemptsSettings {

void MapAttemptsSettingsInitCommand::InitNavigation(INavigator& navigator)
{
    // std::string has no implicit conversion from a string view, so both constants are copied
    // explicitly.
    navigator.AddConfig({
        .Name = std::string(MapAttemptsSettingsConstants::Navigation::Name),
        .SceneName = std::string(MapAttemptsSettingsConstants::Navigation::SceneName),
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
        .NavigatedViewLoadType = Kestrel::Platform::LoadType::WithLoader,
    });
}

} // namespace Features::MapAttemptsSettings
