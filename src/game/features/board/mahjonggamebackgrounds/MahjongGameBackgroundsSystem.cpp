/*
 * Downloads backgrounds ahead and instantiates the one for a level. Preloading runs a frame after
 * the start, on each loaded map and on reinitialization; each success adds a name to the loaded
 * set. Instantiation consults that set to choose between the level's own background and that of
 * level 0.
 */
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsSystem.h"

#include "engine/scene/Assets.h"
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsConfig.h"

namespace Features::MahjongGameBackgrounds {

using namespace Kestrel::Template::Features::Downloading;
using MahjongGameBackgroundsConstants::GetBackgroundResourcePath;

namespace {

class MahjongGameBackgroundsLoaderParticipant final
    : public MahjongGameLevelLoader::IMahjongGameLevelLoaderParticipant {
public:
    int Order() const override { return 0; }
    std::string AssetPath() const override { return "Loaders/GameLoaderBackground"; }
};

} // namespace

MahjongGameBackgroundsSystem::MahjongGameBackgroundsSystem(IMahjongGameBackgroundsService& backgrounds,
    MahjongGameLevelLoader::IMahjongGameLevelLoaderSystem& levelLoader, IDownloadingService& downloading,
    MahjongGame::IMahjongService& board, IReinitializationService& reinitialization)
    : m_BackgroundsService(backgrounds),
      m_LevelLoaderSystem(levelLoader),
      m_DownloadingService(downloading),
      m_MahjongService(board),
      m_ReinitializationService(reinitialization)
{
}

Task<> MahjongGameBackgroundsSystem::Init()
{
    m_LevelLoaderSystem.RegisterLoaderParticipant(MakeShared<MahjongGameBackgroundsLoaderParticipant>());
    m_MahjongService.OnMapLoaded.Subscribe(this, [this] { PreloadBackgrounds(); });
    m_ReinitializationService.AddParticipant(*this);

    // The subscription is already in place, so a map loaded during this wait starts a preload too.
    co_await Wait::NextFrame();
    PreloadBackgrounds();
}

Task<SceneObject> MahjongGameBackgroundsSystem::InstantiateBackgroundAsync(int level, SceneObject parent)
{
    std::string name = m_BackgroundsService.GetBackgroundName(level);
    // Only a finished download counts, so a level whose background is still on its way gets level
    // 0's instead of waiting. Level 0's name is used without this check.
    if (!m_LoadedBackgrounds.contains(name))
        name = m_BackgroundsService.GetBackgroundName(0);
    if (name.empty())
        co_return SceneObject();
    co_return co_await InstantiateAsync(GetBackgroundResourcePath(name), parent);
}

Task<> MahjongGameBackgroundsSystem::Reinitialize(ReinitializationProgress)
{
    PreloadBackgrounds();
    return {};
}

void MahjongGameBackgroundsSystem::PreloadBackgrounds()
{
    // Drops repeated names within one call only; a later call asks the downloading service again,
    // even for names already loaded.
    std::set<std::string> asked;
    for (const std::string& name : m_BackgroundsService.GetBackgroundsToDownload()) {
        if (asked.insert(name).second)
            Preload(name);
    }
}

// Takes the name by value: the caller's list is gone by the time a suspended download resumes and
// stores it.
Task<> MahjongGameBackgroundsSystem::Preload(std::string name)
{
    const DownloadingServiceScheme scheme(
        GetBackgroundResourcePath(name), DownloadingServiceConstants::ContentTypes::AssetBundle);
    const auto result = co_await m_DownloadingService.Download(scheme);
    if (result.Succeeded())
        m_LoadedBackgrounds.insert(name);
}

} // namespace Features::MahjongGameBackgrounds
