#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"

namespace Features::Levels {

/// Reads level files: the built-in one, else the stored copy, else a download.
/// A load gives nothing when no source has the file, and fails when the file is damaged.
class ILevelLoadService {
public:
    virtual ~ILevelLoadService() = default;

    virtual Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorRules>> LoadMapSettingRules(
        std::string mapName, std::string mapSettingsName) = 0;
    virtual Task<std::optional<MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule>> LoadGoldPlatesRule(
        std::string mapName, std::string mapSettingsName) = 0;
    virtual Task<std::optional<MahjongGame::MahjongDominoMap>> LoadMap(std::string mapName) = 0;
    /// Clamps the level first.
    virtual Task<std::optional<LevelsLevelConfig>> LoadMapConfig(int level) = 0;
    /// Past the end of the curve, its last levels repeat.
    virtual int ClampLevel(int level) const = 0;
};

} // namespace Features::Levels
