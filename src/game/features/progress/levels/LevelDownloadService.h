/*
 * Picks the levels and maps versions and builds each file's path from them, so that a download
 * lands where the loader looks. The versions saved in the user model win while they belong to the
 * player's present level; otherwise those taken up by the last UpdateMissions count, so that call
 * has to come first. The prefetch copies what is built in and downloads only the rest.
 */
#pragma once

#include "game/features/progress/levels/ILevelDownloadService.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "game/features/progress/levels/LevelsConstants.h"
#include "game/features/progress/levels/LevelsUserModel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Features::Levels {

namespace Downloading = Kestrel::Template::Features::Downloading;

class LevelDownloadService final : public ILevelDownloadService, public Owner {
public:
    LevelDownloadService(ILevelsRemoteConfigService& remoteConfig, UserProgress::IUserProgressService& userProgress,
        Downloading::IDownloadingService& downloading, Downloading::IDownloadingServiceServerAddress& serverAddress,
        LevelsUserModel& model);

    std::string GetConfigVersion() const override;
    std::string GetMapsVersion() const override;
    Task<> UpdateMissions() override;
    Task<bool> DownloadMission(int level) override;
    Task<bool> DownloadMap(std::string mapName) override;
    Task<bool> DownloadMapGoldSettings(std::string mapName, std::string mapSettingsName) override;
    Task<bool> DownloadMapSettings(std::string mapName, std::string mapSettingsName) override;

private:
    // Needs both saved versions, the player's present level and a saved index not below the remote
    // one: saved 2 against remote 3 gives false.
    bool HasSavedLevelCurveData() const;
    // From level 10 with a chunk of 5 and a total of 12, only levels 10 and 11 are looked at.
    Task<> Prefetch(int chunkSize, int totalLevelsCount);
    Task<> PrefetchOnceStarted(int chunkSize, int totalLevelsCount);
    Task<bool> DownloadFile(LevelFile file);

    ILevelsRemoteConfigService& m_RemoteConfig;
    UserProgress::IUserProgressService& m_UserProgress;
    Downloading::IDownloadingService& m_Downloading;
    Downloading::IDownloadingServiceServerAddress& m_ServerAddress;
    const LevelsUserModel& m_Model;
    /// As of the last `UpdateMissions`, so that a level's files all come from one version.
    LevelsVersionRemoteConfig m_CurrentLevelsConfig;
};

} // namespace Features::Levels
