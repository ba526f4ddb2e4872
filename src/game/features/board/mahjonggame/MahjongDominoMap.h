#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGame {

/// The layout of one board; read and written with `Deserialize` and `Serialize`. A plain copy shares the tiles.
struct MahjongDominoMap {
    static constexpr int DefaultSide = 20;

    /// In cells: x columns by y rows.
    Vector2Int Size{DefaultSide, DefaultSide};
    DominoList Dominoes;

    MahjongDominoMap Clone() const { return {Size, CloneAll(Dominoes)}; }

    RECORD(Size, Dominoes)
};

/// The columns or rows that the board screen has cells for.
struct CellRange {
    int First = 0;
    int Last = 0;

    /// An axis of the default length has a margin that is not shown.
    static CellRange OfAxis(int length);

    int Count() const { return Last - First + 1; }
    bool Contains(int index) const { return First <= index && index <= Last; }
};

struct InvalidMapException : Exception {
    using Exception::Exception;
};

/// Throws `InvalidMapException` unless the rules can hold the map: its size is sane, and every tile and every
/// place of a box lies inside the grid on a possible layer.
void ValidateGrid(const MahjongDominoMap& map);

/// As `ValidateGrid`, and the map can be played too: it has tiles, and each has a cell and a type and fits a hand.
void ValidateMap(const MahjongDominoMap& map);

} // namespace Features::MahjongGame
