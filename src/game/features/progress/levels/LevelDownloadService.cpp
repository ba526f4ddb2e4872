#include "game/features/progress/levels/LevelDownloadService.h"

#include "engine/device/Files.h"
#include "engine/scene/Screen.h"

namespace Features::Levels {

using namespace LevelsConstants;
using namespace Downloading;

LevelDownloadService::LevelDownloadService(ILevelsRemoteConfigService& remoteConfig,
    UserProgress::IUserProgressService& userProgress, IDownloadingService& downloading,
    IDownloadingServiceServerAddress& serverAddress, LevelsUserModel& model)
    : m_RemoteConfig(remoteConfig),
      m_UserProgress(userProgress),
      m_Downloading(downloading),
      m_ServerAddress(serverAddress),
      m_Model(model)
{
}

std::string LevelDownloadService::GetConfigVersion() const
{
    return HasSavedLevelCurveData() ? *m_Model.LastConfigVersion : m_CurrentLevelsConfig.LevelsVersion();
}

std::string LevelDownloadService::GetMapsVersion() const
{
    return HasSavedLevelCurveData() ? *m_Model.LastMapVersion : m_CurrentLevelsConfig.MapsVersion();
}

bool LevelDownloadService::HasSavedLevelCurveData() const
{
    return !m_Model.LastMapVersion.value_or("").empty() && !m_Model.LastConfigVersion.value_or("").empty()
        && m_Model.LastStartedLevel == m_UserProgress.GetLevel()
        && m_Model.LastStartedLevelForceUpdateDataIndex
        >= m_RemoteConfig.RequireConfig().ForceUpdateLastMapsLevelsDataIndex;
}

Task<> LevelDownloadService::UpdateMissions()
{
    m_CurrentLevelsConfig = m_RemoteConfig.RequireConfig();
    if (m_CurrentLevelsConfig.Force)
        co_await Prefetch(m_CurrentLevelsConfig.ChunkSize, m_CurrentLevelsConfig.TotalLevelsCount);
    else
        PrefetchOnceStarted(m_CurrentLevelsConfig.ChunkSize, m_CurrentLevelsConfig.TotalLevelsCount);
}

Task<> LevelDownloadService::PrefetchOnceStarted(int chunkSize, int totalLevelsCount)
{
    // Nothing waits for these copies and downloads, made ahead of the levels to come: they begin once the start's
    // first screen is up, so that the start's own frames are left to it, and are made in that screen's opening, as the
    // board's entrance, where a second later they fell in the first frames of the play: a new file or folder took the
    // system up to 1.7 ms, where it passed over many files removed lately to find a free place.
    co_await Wait::Until([] { return !Screen::Current().IsHurried(); });
    co_await Prefetch(chunkSize, totalLevelsCount);
}

Task<> LevelDownloadService::Prefetch(int chunkSize, int totalLevelsCount)
{
    const int first = m_UserProgress.GetLevel();
    for (int level = first; level - first < chunkSize && level < totalLevelsCount; ++level) {
        const auto file = GetLevelConfigFile(level, GetConfigVersion());
        const auto builtIn = co_await file.ReadBuiltIn();
        const auto stored = file.PersistentPath();
        if (!stored || std::filesystem::exists(*stored))
            continue;
        if (!builtIn) {
            co_await DownloadMission(level);
            continue;
        }
        try {
            // A copy of what is built in, which is read first: a copy that a failing system cut short is taken away
            // as it is read, and made again.
            Files::WriteWithoutWaiting(*stored, *builtIn);
        } catch (const IOException& error) {
            // The built-in file still serves; the copy is made again at the next prefetch.
            EngineLog::Warning(Format("The levels are not prefetched further: {0}", error.what()));
            co_return;
        }
    }
}

Task<bool> LevelDownloadService::DownloadMission(int level)
{
    return DownloadFile(GetLevelConfigFile(level, GetConfigVersion()));
}

Task<bool> LevelDownloadService::DownloadMap(std::string mapName)
{
    return DownloadFile(GetLevelMapFile(mapName, GetMapsVersion()));
}

Task<bool> LevelDownloadService::DownloadMapGoldSettings(std::string mapName, std::string mapSettingsName)
{
    return DownloadFile(GetMapGoldConfigFile(mapName, mapSettingsName, GetMapsVersion()));
}

Task<bool> LevelDownloadService::DownloadMapSettings(std::string mapName, std::string mapSettingsName)
{
    return DownloadFile(GetMapConfigFile(mapName, mapSettingsName, GetMapsVersion()));
}

Task<bool> LevelDownloadService::DownloadFile(LevelFile file)
{
    const auto stored = file.PersistentPath();
    if (!stored)
        co_return false;

    const DownloadingServiceScheme scheme(m_ServerAddress.AppendToServerAddress(file.RemotePath()), stored->string(), 0,
        DownloadingServiceConstants::ContentTypes::Json);
    co_return (co_await m_Downloading.Download(scheme)).Succeeded();
}

} // namespace Features::Levels
