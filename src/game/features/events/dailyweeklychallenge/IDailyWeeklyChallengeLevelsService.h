#pragma once

#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::DailyWeeklyChallenge {

/// The challenge's own run of levels: the selected day's level, which leaves the player's level and attempt alone.
/// The main levels stay behind `ILevelsService`, so whoever follows challenge levels subscribes to this one.
class IDailyWeeklyChallengeLevelsService : public Levels::ILevelsService {};

/// The versions of the challenge's level files, from the current week, and their downloads.
class IDailyWeeklyChallengeLevelsDownloadService {
public:
    virtual ~IDailyWeeklyChallengeLevelsDownloadService() = default;

    /// Throw when the week has no levels or no version for this platform.
    virtual std::string GetConfigVersion() const = 0;
    virtual std::string GetMapsVersion() const = 0;
    /// Each answers whether the file is now stored.
    virtual Task<bool> DownloadMission(int level) = 0;
    virtual Task<bool> DownloadMap(std::string mapName) = 0;
    virtual Task<bool> DownloadMapGoldSettings(std::string mapName, std::string mapSettingsName) = 0;
    virtual Task<bool> DownloadMapSettings(std::string mapName, std::string mapSettingsName) = 0;
};

/// Reads the challenge's level files: built in, else stored, else downloaded.
class IDailyWeeklyChallengeLevelsLoadService : public Levels::ILevelLoadService {
public:
    /// Every file of the level can be read. Fails when a file is damaged or the week has no version.
    virtual Task<bool> EnsureLevelCanBeLoaded(int level) = 0;
};

} // namespace Features::DailyWeeklyChallenge
