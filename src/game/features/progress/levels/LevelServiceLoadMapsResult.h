#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"

namespace Features::Levels {

/// One sub-level, ready to play.
struct LevelServiceLoadMapResult {
    MahjongGame::MahjongDominoMap Map;
    MahjongMapGenerator::MahjongMapGeneratorConfig GeneratorConfig;
    LevelsMapConfig MapConfig;
    LevelsMapTilesIdsConfig MapTilesIdsConfig;
};

/// A loaded level.
struct LevelServiceLoadMapsResult {
    int DifficultLevel = 1;
    /// The attempt index each sub-level uses, under "<map name>_<sub-level index>".
    OrderedMap<std::string, int> CurrentMapIndexes;
    std::vector<LevelServiceLoadMapResult> Levels;
};

} // namespace Features::Levels
