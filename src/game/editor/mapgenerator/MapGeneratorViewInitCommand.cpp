/*
 * Loads the saved model and binds that instance, so that those who ask for it share one state,
 * then registers the generator's scene with the navigator under its name.
 */
#include "game/editor/mapgenerator/MapGeneratorViewInitCommand.h"

#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapGenerator {

void MapGeneratorViewInitCommand::BindDependencies()
{
    Bind<MapGeneratorUserModel>().FromInstance(MapGeneratorUserModel::LoadModel());
}

void MapGeneratorViewInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = MapGeneratorConstants::Navigation::Name,
        .SceneName = MapGeneratorConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapGenerator
