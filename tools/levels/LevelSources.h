#pragma once

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"

#include <filesystem>

namespace Testing::LevelMaker {

/// One board of curve.txt, which explains the extras.
struct BoardSource {
    std::string Shape;
    std::vector<std::string> Rows;
    int Tiles = 0;
    OrderedMap<std::string, int> Extras;
    /// A board of its own width in cells, rows from the top, instead of one centred on the main boards' square.
    std::optional<int> Columns;
};

struct LevelSource {
    int Number = 0;
    int DifficultLevel = 1;
    double WinRate = 1;
    std::vector<BoardSource> Boards;
};

/// Reads a curve, by default curve.txt, and shapes.txt. The challenge's boards are 14 cells wide.
std::vector<LevelSource> ReadLevelSources(
    const std::filesystem::path& folder, std::string_view curve = "curve.txt", std::optional<int> columns = {});

/// The board's layout, rules and gold, and the face counts of every type but "Normal".
Features::MahjongMapGenerator::MahjongMapGeneratorConfig BuildBoard(const BoardSource& source);

} // namespace Testing::LevelMaker
