#pragma once

#include "support/TestBoards.h"

namespace Testing {

/// A box with these places, of which those that are boxes themselves are its inner boxes, and a queue of "Normal"
/// tiles; a letter is an id.
DominoPtr BoxTile(int x, int y, int layer, const DominoList& places, std::string_view queue);
DominoPtr SecretTile(int id, int x, int y, int layer = 0);
DominoPtr SwapTile(int x, int y, int layer = 0);
DominoPtr GoldTile(int x, int y, int layer = 0);
/// Armed with that many seconds.
DominoPtr BombTile(int seconds, int x, int y, int layer = 0, std::string type = "RedBombTile");

} // namespace Testing
