#pragma once

#include "game/features/board/mahjonggame/MahjongDominoMap.h"

/// Small boards for tests. They all use the default grid, on which positions 3 to 16 are shown. On the screen,
/// a level's ids must follow each other without gaps, or some tiles get no face of their own.
namespace Testing {

using Features::MahjongGame::DominoList;
using Features::MahjongGame::DominoPtr;
using Features::MahjongGame::MahjongDominoMap;

/// A 2 x 2 tile of weight 1.
DominoPtr Tile(int id, int x, int y, int layer = 0, std::string type = "Normal");

MahjongDominoMap MapOf(DominoList tiles);

/// One layer of free "Normal" tiles, seven to a row; a letter is an id: "ABA" has the ids 0, 1, 0.
MahjongDominoMap FlatMap(std::string_view letters);

/// A heap of that many "Normal" tiles in staggered layers, in sets of three of `faces` ids, mixed by the seed.
MahjongDominoMap HeapMap(int tiles, int faces, int seed = 1);

/// The tiles' ids as letters.
std::string Letters(const DominoList& tiles);

} // namespace Testing
