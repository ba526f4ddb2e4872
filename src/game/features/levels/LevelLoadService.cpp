/*
 * Loads level maps, their rules and level configs as typed objects. The loaders name a file and a
 * way to download it, and Load tries the built-in resource, then the stored copy, then the
 * download, which has to leave its file at the same path. An empty result can mean that none of
 * these gave the file, whereas a damaged stored copy ends in an exception.
 */
#include "game/features/levels/LevelLoadService.h"

#include "engine/device/Files.h"
#include "game/utils/LevelTable.h"

namespace Features::Levels {

using namespace LevelsConstants;
using namespace MahjongMapGenerator;

LevelLoadService::LevelLoadService(ILevelDownloadService& downloads, ILevelsRemoteConfigService& remoteConfig)
    : m_Downloads(downloads), m_RemoteConfig(remoteConfig)
{
}

template <class T>
Task<std::optional<T>> LevelLoadService::Load(LevelFile file, std::function<Task<bool>()> download)
{
    if (auto builtIn = co_await LoadJsonFromResource<T>(file))
        co_return builtIn;

    // Without a persistent path there is nowhere to read a stored copy from, so no download is
    // tried.
    const auto path = file.PersistentPath();
    if (!path)
        co_return std::nullopt;

    auto text = Files::Read(*path);
    // The download runs only when nothing could be read, and its result is taken from disk.
    if (!text && co_await download())
        text = Files::Read(*path);
    if (!text)
        co_return std::nullopt;

    try {
        co_return Deserialize<std::optional<T>>(*text);
    } catch (const JsonException&) {
        // A stored copy is never fetched again, so a damaged one would block its level for good.
        std::error_code ignored;
        // The error code keeps a failed removal from throwing in place of the JSON error, which
        // goes on to the caller.
        std::filesystem::remove(*path, ignored);
        throw;
    }
}

Task<std::optional<MahjongMapGeneratorRules>> LevelLoadService::LoadMapSettingRules(
    std::string mapName, std::string mapSettingsName)
{
    // The lambda can capture by reference because this coroutine owns the names and waits until
    // Load is done.
    co_return co_await Load<MahjongMapGeneratorRules>(
        GetMapConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongMapGeneratorGoldPlatesRule>> LevelLoadService::LoadGoldPlatesRule(
    std::string mapName, std::string mapSettingsName)
{
    co_return co_await Load<MahjongMapGeneratorGoldPlatesRule>(
        GetMapGoldConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapGoldSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongGame::MahjongDominoMap>> LevelLoadService::LoadMap(std::string mapName)
{
    co_return co_await Load<MahjongGame::MahjongDominoMap>(
        GetLevelMapFile(mapName, m_Downloads.GetMapsVersion()), [&] { return m_Downloads.DownloadMap(mapName); });
}

Task<std::optional<LevelsLevelConfig>> LevelLoadService::LoadMapConfig(int level)
{
    // Done before the file and the download are named, so that both speak of the same level.
    level = ClampLevel(level);
    co_return co_await Load<LevelsLevelConfig>(
        GetLevelConfigFile(level, m_Downloads.GetConfigVersion()), [&] { return m_Downloads.DownloadMission(level); });
}

int LevelLoadService::ClampLevel(int level) const
{
    const auto config = m_RemoteConfig.RequireConfig();
    return Game::Utils::FoldLevel(level, config.TotalLevelsCount, config.RepeatLast);
}

} // namespace Features::Levels
