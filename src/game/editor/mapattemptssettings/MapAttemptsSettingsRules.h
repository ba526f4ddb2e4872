#pragma once

#include "game/editor/levelrunner/LevelBotRunConfig.h"

/// The run settings editor's rules: the attempts and further difficulty tables of one sub-level of the run being
/// composed.
namespace Features::MapAttemptsSettings {

using LevelRunner::LevelBotRunConfig;
using LevelRunner::LevelBotSubLevelConfig;

struct MapAttemptsSettingsConstants {
    struct Navigation {
        static constexpr std::string_view Name = "MapRunSettings";
        static constexpr std::string_view SceneName = "Scenes/MapRunSettings";
    };
};

/// The first sub-level of the run on that map, compared exactly; none when the run has none.
LevelBotSubLevelConfig* FindSubLevel(LevelBotRunConfig& run, std::string_view mapName);

/// Makes the attempt numbers under each table's name follow `Attempts`: attempt i (from 1) under its table, the
/// tables in the order of their first attempt. A removal anywhere keeps every later attempt's number right.
void RebuildAttemptsSettings(LevelBotSubLevelConfig& subLevel);

void AddAttempt(LevelBotSubLevelConfig& subLevel, const std::string& difficulty);
/// The attempt at that position; nothing when there is none.
void RemoveAttempt(LevelBotSubLevelConfig& subLevel, std::size_t position);

} // namespace Features::MapAttemptsSettings
