#pragma once

#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"
#include "game/features/progress/levels/ILevelLoadService.h"
#include "game/features/progress/levels/LevelServiceLoadMapsResult.h"
#include "game/features/progress/levels/LevelsVersionRemoteConfig.h"

namespace Features::Levels::LevelsUtils {

/// Chooses each sub-level's variant for this attempt, loads its files and generates its board.
/// Fails when anything it needs is missing. The two services must outlive the task.
Task<LevelServiceLoadMapsResult> GetLoadMapsResult(int attempt, LevelsLevelConfig loadedLevelConfig,
    std::optional<LevelsMapsOverrideSettingsConfig> mapsOverrideSettingsConfig, ILevelLoadService* levelsLoadService,
    MahjongMapGenerator::IMahjongMapGeneratorService* mahjongMapGeneratorService);

/// The variant that comes up at this turn when 0 to count - 1 go round without the banned ones.
/// A ban on all of them is ignored.
int GetAttemptExcludeBanned(int attempt, int difficultyAttemptsCount, const std::vector<int>& bannedAttempts);

} // namespace Features::Levels::LevelsUtils
