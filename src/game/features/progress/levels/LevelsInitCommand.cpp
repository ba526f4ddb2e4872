/*
 * Binds the levels interfaces to their services, with a user model loaded at binding time, then
 * starts the services in a fixed order and adds the debug options.
 */
#include "game/features/progress/levels/LevelsInitCommand.h"

#include "game/features/progress/levels/LevelDownloadService.h"
#include "game/features/progress/levels/LevelLoadService.h"
#include "game/features/progress/levels/LevelsDebugOptions.h"
#include "game/features/progress/levels/LevelsRemoteConfigService.h"
#include "game/features/progress/levels/LevelsService.h"

namespace Features::Levels {

void LevelsInitCommand::BindDependencies()
{
    Bind<LevelsUserModel>().FromInstance(LevelsUserModel::LoadModel());
    Bind<ILevelsRemoteConfigService>().To<LevelsRemoteConfigService>();
    Bind<ILevelDownloadService>().To<LevelDownloadService>();
    Bind<ILevelLoadService>().To<LevelLoadService>();
    Bind<ILevelsService>().To<LevelsService>();
    Bind<ILevelConfigUpdateService>().To<LevelConfigUpdateService>();
}

Task<> LevelsInitCommand::InitServices()
{
    // Comes first because it fills in the versions used for a level without saved ones. With Force
    // set, the Init calls below wait for the whole prefetch; otherwise it runs on beside them.
    co_await Resolve<ILevelDownloadService>().UpdateMissions();
    Resolve<ILevelConfigUpdateService>().Init();
    Resolve<ILevelsService>().Init();
}

void LevelsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<LevelsDebugOptions>());
}

} // namespace Features::Levels
