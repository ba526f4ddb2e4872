#pragma once

#include "engine/core/Core.h"

/// The formats of the level files.
namespace Game::Wayfarer::Features::Levels {

/// One way to fill a layout.
struct LevelsMapTilesIdsConfig {
    int MapSeed = 0;
    OrderedMap<std::string, int> UniqIdsMapGenerator;

    RECORD(MapSeed, UniqIdsMapGenerator)
};

/// One sub-level.
struct LevelsMapConfig {
    std::string MapName;
    std::string MapSettingsName;
    /// The difficulty of each attempt.
    std::vector<std::string> Attempts;
    /// How many of the last attempts repeat once the list has run out.
    int RepeatLast = 0;

    RECORD(MapName, MapSettingsName, Attempts, RepeatLast)
};

struct LevelsLevelSettings {
    using Variants = OrderedMap<int, LevelsMapTilesIdsConfig>;

    std::vector<LevelsMapConfig> SubLevels;
    /// By map name, then by difficulty.
    OrderedMap<std::string, OrderedMap<std::string, Variants>> AttemptsSettings;

    RECORD(SubLevels, AttemptsSettings)
};

struct LevelsLevelConfig {
    /// Informative: the file's path decides which level it is.
    int Level = 0;
    int DifficultLevel = 1;
    std::optional<LevelsLevelSettings> LevelConfig;

    RECORD(Level, DifficultLevel, LevelConfig)
};

/// A whole curve in one document, as designers exchange it. The game does not read it.
struct LevelsCurveConfig {
    struct Data {
        int VisualType = 0;
        int DifficultyType = 0;
        int GoldenTylesEasyChest = 0;
        int GoldenTylesHardChest = 0;
        std::string EasyChestType;
        std::string HardChestType;

        RECORD(As("Visual_Type", VisualType), As("Difficulty_Type", DifficultyType),
            As("Golden_Tyles_Easy_Chest", GoldenTylesEasyChest), As("Golden_Tyles_Hard_Chest", GoldenTylesHardChest),
            As("Easy_Chest_Type", EasyChestType), As("Hard_Chest_Type", HardChestType))
    };

    int ConfigID = 0;
    OrderedMap<std::string, Data> Levels;

    RECORD(As("Config_ID", ConfigID), Levels)
};

} // namespace Game::Wayfarer::Features::Levels

namespace Features::Levels {
using Game::Wayfarer::Features::Levels::LevelsLevelConfig;
using Game::Wayfarer::Features::Levels::LevelsLevelSettings;
using Game::Wayfarer::Features::Levels::LevelsMapConfig;
using Game::Wayfarer::Features::Levels::LevelsMapTilesIdsConfig;
} // namespace Features::Levels
