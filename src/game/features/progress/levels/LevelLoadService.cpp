/*
 * Turns names or a level number into a record: each load builds the path for the version the
 * download service names, and passes LoadLevelFile the matching download to fall back on. Path and
 * download must mean the same file, because the text is read back from that path after the
 * download.
 */
#include "game/features/progress/levels/LevelLoadService.h"

#include "engine/device/Files.h"
#include "game/utils/LevelTable.h"

namespace Features::Levels {

using namespace LevelsConstants;
using namespace MahjongMapGenerator;

LevelLoadService::LevelLoadService(ILevelDownloadService& downloads, ILevelsRemoteConfigService& remoteConfig)
    : m_Downloads(downloads), m_RemoteConfig(remoteConfig)
{
}

Task<std::optional<MahjongMapGeneratorRules>> LevelLoadService::LoadMapSettingRules(
    std::string mapName, std::string mapSettingsName)
{
    // Awaited here rather than handed on, because the lambda refers to this call's own parameters,
    // which must live until the download is over.
    co_return co_await LoadLevelFile<MahjongMapGeneratorRules>(
        GetMapConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongMapGeneratorGoldPlatesRule>> LevelLoadService::LoadGoldPlatesRule(
    std::string mapName, std::string mapSettingsName)
{
    co_return co_await LoadLevelFile<MahjongMapGeneratorGoldPlatesRule>(
        GetMapGoldConfigFile(mapName, mapSettingsName, m_Downloads.GetMapsVersion()),
        [&] { return m_Downloads.DownloadMapGoldSettings(mapName, mapSettingsName); });
}

Task<std::optional<MahjongGame::MahjongDominoMap>> LevelLoadService::LoadMap(std::string mapName)
{
    co_return co_await LoadLevelFile<MahjongGame::MahjongDominoMap>(
        GetLevelMapFile(mapName, m_Downloads.GetMapsVersion()), [&] { return m_Downloads.DownloadMap(mapName); });
}

Task<std::optional<LevelsLevelConfig>> LevelLoadService::LoadMapConfig(int level)
{
    // Clamped before both uses, so that path and download agree; the lambda sees the new value.
    level = ClampLevel(level);
    co_return co_await LoadLevelFile<LevelsLevelConfig>(
        GetLevelConfigFile(level, m_Downloads.GetConfigVersion()), [&] { return m_Downloads.DownloadMission(level); });
}

int LevelLoadService::ClampLevel(int level) const
{
    // Throws when there is no remote config.
    const auto config = m_RemoteConfig.RequireConfig();
    return Game::Utils::FoldLevel(level, config.TotalLevelsCount, config.RepeatLast);
}

} // namespace Features::Levels
