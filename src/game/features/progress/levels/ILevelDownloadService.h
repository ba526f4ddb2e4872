#pragma once

#include "engine/core/Core.h"

namespace Features::Levels {

/// Chooses the versions of the level files and fetches those files into the persistent data directory.
class ILevelDownloadService {
public:
    virtual ~ILevelDownloadService() = default;

    /// A level keeps the versions it was first started with until it is won or an update is forced.
    virtual std::string GetConfigVersion() const = 0;
    virtual std::string GetMapsVersion() const = 0;

    /// Takes up the current remote versions and stores the next levels ahead of play.
    virtual Task<> UpdateMissions() = 0;

    /// Each answers whether the file is now stored.
    virtual Task<bool> DownloadMission(int level) = 0;
    virtual Task<bool> DownloadMap(std::string mapName) = 0;
    virtual Task<bool> DownloadMapGoldSettings(std::string mapName, std::string mapSettingsName) = 0;
    virtual Task<bool> DownloadMapSettings(std::string mapName, std::string mapSettingsName) = 0;
};

} // namespace Features::Levels
