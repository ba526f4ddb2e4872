/*
 * Declares the system that puts a level's background under a given parent and downloads
 * backgrounds ahead of need. It takes part in reinitialization as well as in start-up, so a level
 * that arrives with another state is served too. The tests show the flow: while a download fails,
 * level zero's background stands in, and a later map load lets the download be tried again.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsService.h"
#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsSystem.h"
#include "game/features/board/mahjonggamelevelloader/IMahjongGameLevelLoaderSystem.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/downloading/IDownloadingService.h"

#include <set>

namespace Features::MahjongGameBackgrounds {

class MahjongGameBackgroundsSystem final : public IMahjongGameBackgroundsSystem,
                                           public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                           public Owner {
public:
    using IDownloadingService = Kestrel::Template::Features::Downloading::IDownloadingService;
    using IReinitializationService = Kestrel::Platform::Reinitialization::IReinitializationService;

    MahjongGameBackgroundsSystem(IMahjongGameBackgroundsService& backgrounds,
        MahjongGameLevelLoader::IMahjongGameLevelLoaderSystem& levelLoader, IDownloadingService& downloading,
        MahjongGame::IMahjongService& board, IReinitializationService& reinitialization);

    Task<> Init() override;
    // The result can be empty, so a caller tests it before use, as the loader's view does.
    Task<SceneObject> InstantiateBackgroundAsync(int level, SceneObject parent) override;
    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void PreloadBackgrounds();
    // Takes the name by value: a reference could dangle once the task is suspended and the caller
    // has gone on.
    Task<> Preload(std::string name);

    IMahjongGameBackgroundsService& m_BackgroundsService;
    MahjongGameLevelLoader::IMahjongGameLevelLoaderSystem& m_LevelLoaderSystem;
    IDownloadingService& m_DownloadingService;
    MahjongGame::IMahjongService& m_MahjongService;
    IReinitializationService& m_ReinitializationService;
    std::set<std::string> m_LoadedBackgrounds;
};

} // namespace Features::MahjongGameBackgrounds
