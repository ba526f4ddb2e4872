#pragma once

#include "game/editor/levelrunner/LevelRunnerConstants.h"
#include "game/editor/mapbot/MapBotConfig.h"
#include "game/editor/mapdifficultysettings/MapDifficultySettingData.h"
#include "game/features/board/mahjonggame/MahjongDominoMap.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"

/// The records that carry a run of the level runner from the runner screen or the command line to a results folder.
/// Their JSON is the records' default form, which the CI variable, the preloaded data and the result files hold.
namespace Features::LevelRunner {

/// The range of counts of one generator unique-id value that a search may try.
struct LevelRunnerRunUniqRange {
    int Min = 0;
    int Max = 0;
    int Step = 1;

    RECORD(Min, Max, Step)
};

/// One sub-level of a run: which map, rules and bot settings, and which difficulty tables its variants fill.
struct LevelBotSubLevelConfig {
    std::string MapName;
    std::string MapSettingsName;
    std::string BotConfigName;
    int RepeatLast = 0;
    /// A difficulty table's name per attempt, in attempt order.
    std::vector<std::string> Attempts;
    /// The tables whose bands the search fills.
    std::vector<std::string> Difficulties;
    /// Kept by the run settings editor: table name → (attempt number → table name).
    OrderedMap<std::string, OrderedMap<int, std::string>> AttemptsSettings;
    /// By generator unique-id name (a tile type of the map's rules).
    OrderedMap<std::string, LevelRunnerRunUniqRange> UniqIds;

    RECORD(MapName, MapSettingsName, BotConfigName, RepeatLast, Attempts, Difficulties, AttemptsSettings, UniqIds)
};

/// One level that a run produces.
struct LevelBotRunConfig {
    /// Names the run's files and its row.
    std::string RunName;
    /// The results folder document that the outcome is merged into.
    std::string Folder;
    int Level = 0;
    int DifficultLevel = 1;
    bool IsFreelance = false;
    std::vector<LevelBotSubLevelConfig> LevelBotSublevelsConfigs;

    RECORD(RunName, Folder, Level, DifficultLevel, IsFreelance, LevelBotSublevelsConfigs)
};

/// What one sub-level's search reads from the editor's database, read once before the run. A document or field
/// that was missing stays none.
struct LevelBotRunData {
    using DifficultyTables = OrderedMap<std::string, std::optional<MapDifficultySettings::MapDifficultySettingData>>;

    std::optional<MahjongGame::MahjongDominoMap> Map;
    std::optional<MahjongMapGenerator::MahjongMapGeneratorRules> MahjongMapGeneratorRules;
    std::optional<OrderedMap<int, int>> MapGeneratorGoldPlatesRules;
    std::optional<MapBot::MapBotConfig> MapBotSettings;
    /// The tables of `Difficulties`, then those of `Attempts`, each name once.
    std::optional<DifficultyTables> DifficultySettings;

    RECORD(Map, MahjongMapGeneratorRules, MapGeneratorGoldPlatesRules, MapBotSettings, DifficultySettings)
};

/// A level for which no fitting generator inputs were found.
struct BotResultErrorLevelConfig {
    int Level = 0;
    std::string ErrorMessage;
    /// A report of several lines.
    std::string AdditionalData;

    RECORD(Level, ErrorMessage, AdditionalData)
};

/// One field ("Temp" or "Final") of a results folder document.
struct BotResultsData {
    std::vector<Levels::LevelsLevelConfig> LevelsLevelConfigs;
    std::vector<BotResultErrorLevelConfig> FailedLevels;

    RECORD(LevelsLevelConfigs, FailedLevels)
};

/// A result file: exactly one of the two results is set.
struct LevelBotRunResultData {
    bool IsFreelance = false;
    std::string FolderToSave;
    std::optional<Levels::LevelsLevelConfig> SuccessResultData;
    std::optional<BotResultErrorLevelConfig> FailedResultData;

    RECORD(IsFreelance, FolderToSave, SuccessResultData, FailedResultData)
};

/// A preloaded data file: entry i of the data belongs to entry i of the configurations.
struct RunPreloadData {
    bool IsFreelance = false;
    std::vector<LevelBotSubLevelConfig> LevelBotRunItemConfigs;
    std::vector<LevelBotRunData> LevelBotRunsData;

    RECORD(IsFreelance, LevelBotRunItemConfigs, LevelBotRunsData)
};

/// The configurations of a queue, each in its JSON form, joined by the separator.
std::string WriteRunQueue(const std::vector<LevelBotRunConfig>& configs);

/// A run's name becomes the name of its files: none that is empty, "." or "..", or that holds "/", "\", a control
/// character or the queue's separator.
bool IsSafeRunName(std::string_view name);
/// The same, and logs an error naming the refused name when it is not.
bool CheckRunName(std::string_view name, const Logger& logger);

/// A copy that shares nothing with the original, made through the JSON form as a queued run is.
LevelBotRunConfig CopyRunConfig(const LevelBotRunConfig& config);

} // namespace Features::LevelRunner
