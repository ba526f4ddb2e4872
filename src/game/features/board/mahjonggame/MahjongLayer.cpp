/*
 * Records which tile covers each cell of a layer and answers questions about rectangles of cells.
 * Filling, testing and listing share one walk, AnyCell, which cuts the rectangle to the grid, so a
 * sector that reaches outside is partly ignored rather than an error. Callers that must refuse
 * such a sector ask IsSectorInside first.
 */
#include "game/features/board/mahjonggame/MahjongLayer.h"

namespace Features::MahjongGame {
namespace {

/// Calls `test` with the index of each of the rectangle's cells inside the grid, row by row, until it answers true.
template <class Test>
bool AnyCell(Vector2Int position, Vector2Int size, Vector2Int gridSize, Test test)
{
    // The far edges are computed in 64 bits so that position plus size can't overflow. On a grid 4
    // wide, position (-1, 0) with size (2, 2) gives right 1 and bottom 2, so the cells visited are
    // 0 and 4.
    const auto right = std::min<std::int64_t>(std::int64_t{position.x} + size.x, gridSize.x);
    const auto bottom = std::min<std::int64_t>(std::int64_t{position.y} + size.y, gridSize.y);
    for (std::int64_t y = std::max(position.y, 0); y < bottom; ++y) {
        for (std::int64_t x = std::max(position.x, 0); x < right; ++x) {
            if (test(static_cast<std::size_t>(y * gridSize.x + x)))
                return true;
        }
    }
    return false;
}

} // namespace

bool IsSectorInside(Vector2Int position, Vector2Int size, Vector2Int gridSize)
{
    if (size.x <= 0 || size.y <= 0)
        return true;
    // The position is known to be non-negative before it is subtracted, so the subtraction can't
    // overflow. With a width of 10, a tile of 2 at x 9 fails, because 2 is more than 1.
    return position.x >= 0 && position.y >= 0 && size.x <= gridSize.x - position.x && size.y <= gridSize.y - position.y;
}

MahjongLayer::MahjongLayer(Vector2Int size) : m_Size(size), m_OccupiedPlaces(static_cast<std::size_t>(size.x * size.y))
{
}

void MahjongLayer::Reset()
{
    std::ranges::fill(m_OccupiedPlaces, nullptr);
}

// Cells are overwritten whoever holds them: where two tiles overlap, the last one set wins, and
// emptying one also empties the shared cells.
void MahjongLayer::SetOccupiedPlaces(const DominoPtr& tile, bool state)
{
    AnyCell(tile->Position, tile->Size, m_Size, [&](std::size_t cell) {
        m_OccupiedPlaces[cell] = state ? tile : nullptr;
        // Answering false keeps the walk going through the whole footprint.
        return false;
    });
}

bool MahjongLayer::IsSectorOccupied(Vector2Int position, Vector2Int size) const
{
    return AnyCell(position, size, m_Size, [this](std::size_t cell) { return m_OccupiedPlaces[cell] != nullptr; });
}

DominoList MahjongLayer::IsSectorOccupiedBy(Vector2Int position, Vector2Int size) const
{
    DominoList tiles;
    AnyCell(position, size, m_Size, [&](std::size_t cell) {
        const DominoPtr& tile = m_OccupiedPlaces[cell];
        // A tile shows up once for each of its cells in the rectangle, so a 2 by 2 tile could be
        // met four times.
        if (tile && std::ranges::find(tiles, tile) == tiles.end())
            tiles.push_back(tile);
        return false;
    });
    return tiles;
}

} // namespace Features::MahjongGame
