#pragma once

#include "game/features/mahjongmapgenerator/MahjongMapGeneratorConfig.h"

#include <filesystem>

namespace Testing::LevelMaker {

/// One board of curve.txt, which explains the extras.
struct BoardSource {
    std::string Shape;
    std::vector<std::string> Rows;
    int Tiles = 0;
    OrderedMap<std::string, int> Extras;
};

struct LevelSource {
    int Number = 0;
    int DifficultLevel = 1;
    double WinRate = 1;
    std::vector<BoardSource> Boards;
};

/// Reads curve.txt and shapes.txt.
std::vector<LevelSource> ReadLevelSources(const std::filesystem::path& folder);

/// The board's layout, rules and gold, and the face counts of every type but "Normal".
Features::MahjongMapGenerator::MahjongMapGeneratorConfig BuildBoard(const BoardSource& source);

} // namespace Testing::LevelMaker
