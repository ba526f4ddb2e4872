#pragma once

#include <algorithm>
#include <cstdint>

namespace Game::Utils {

/// Tables by level repeat their tail: a level past `lastLevel` moves back by `repeatLast`, at least 1, until it fits.
constexpr int FoldLevel(int level, int lastLevel, int repeatLast)
{
    if (level <= lastLevel)
        return level;
    const std::int64_t step = std::max(1, repeatLast);
    const std::int64_t excess = std::int64_t{level} - lastLevel;
    return static_cast<int>(level - (excess + step - 1) / step * step);
}

/// The last row, in list order, that applies from `value` or earlier; null when none does.
template <class Rows, class Row>
const Row* LastRowFrom(const Rows& rows, int Row::* from, int value)
{
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& row) { return row.*from <= value; });
    return found == rows.rend() ? nullptr : &*found;
}

} // namespace Game::Utils
