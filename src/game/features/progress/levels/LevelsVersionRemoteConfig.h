#pragma once

#include "engine/core/Core.h"

namespace Features::Levels {

/// A levels version and a maps version, each by platform.
struct MapsAndLevelsData {
    OrderedMap<std::string, std::string> LevelsVersionPlatforms;
    OrderedMap<std::string, std::string> MapsConfigVersionPlatforms;

    /// This platform's versions. They throw when it has none.
    const std::string& LevelsVersion() const;
    const std::string& MapsVersion() const;

    RECORD(LevelsVersionPlatforms, MapsConfigVersionPlatforms)
};

struct BuiltInLevelVersionData {
    std::vector<MapsAndLevelsData> MapsAndLevelsList;

    RECORD(MapsAndLevelsList)
};

struct LevelsVersionRemoteConfig : MapsAndLevelsData {
    /// Raising it moves players in the middle of a level onto the current versions.
    int ForceUpdateLastMapsLevelsDataIndex = 0;
    std::optional<BuiltInLevelVersionData> BuiltInData;
    int TotalLevelsCount = 0;
    /// How many of the last levels repeat past the end of the curve.
    int RepeatLast = 1;
    /// Whether start-up waits for the next levels to be stored.
    bool Force = false;
    /// How many levels are stored ahead of play.
    int ChunkSize = 0;
    /// The lowest `DifficultLevel` that goes by each name.
    std::optional<OrderedMap<std::string, int>> DifficultLevelName{std::in_place};

    /// The built-in pairs, then this record's own if either of its versions is not among them.
    std::vector<MapsAndLevelsData> GetAllUniqMapAndLevelsData() const;

    RECORD(Base<MapsAndLevelsData>(this), ForceUpdateLastMapsLevelsDataIndex, BuiltInData, TotalLevelsCount, RepeatLast,
        Force, ChunkSize, DifficultLevelName)
};

/// Changes to one map, wherever it is used.
struct MapOverrideSettingsConfig {
    /// Replace the sub-level's own unless empty, or below 1.
    std::vector<std::string> Attempts;
    int RepeatLast = 0;
    /// Variants that must not be played, by difficulty.
    OrderedMap<std::string, std::vector<int>> BanList;

    RECORD(Attempts, RepeatLast, BanList)
};

struct LevelsMapsOverrideSettingsConfig {
    OrderedMap<std::string, MapOverrideSettingsConfig> OverrideMapsSettings;

    RECORD(OverrideMapsSettings)
};

} // namespace Features::Levels
