#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGame {

/// Whether a rectangle of cells lies inside a grid. One without area touches no cell, so it always does.
bool IsSectorInside(Vector2Int position, Vector2Int size, Vector2Int gridSize);

/// Which tile lies on each cell of one layer. Cells outside the grid are empty and stay so.
class MahjongLayer {
public:
    explicit MahjongLayer(Vector2Int size);

    Vector2Int Size() const { return m_Size; }

    void Reset();
    /// Fills the cells of the tile's footprint with it, or empties them.
    void SetOccupiedPlaces(const DominoPtr& tile, bool state);

    bool IsSectorOccupied(Vector2Int position, Vector2Int size) const;
    /// The distinct tiles in the rectangle, as met row by row.
    DominoList IsSectorOccupiedBy(Vector2Int position, Vector2Int size) const;

private:
    Vector2Int m_Size;
    DominoList m_OccupiedPlaces; ///< Row after row.
};

} // namespace Features::MahjongGame
