/*
 * Makes the map editor reachable: one method binds its service interface to the implementation,
 * the other gives the navigator a config for its screen.
 */
#include "game/editor/mapeditor/MapEditorInitCommand.h"

#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/mapeditor/MapEditorService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapEditor {

void MapEditorInitCommand::BindDependencies()
{
    // Users ask for the interface, so they depend on MapEditorService nowhere but here.
    Bind<IMapEditorService>().To<MapEditorService>();
}

void MapEditorInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = std::string(MahjongEditor::MapEditorConstants::Navigation::Name),
        .SceneName = std::string(MahjongEditor::MapEditorConstants::Navigation::SceneName),
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapEditor
