#pragma once

namespace Features::MahjongGameSwapTile {

/// What swap tiles add to the board's views: the vibration of a swap.
class ISwapTilesSystem {
public:
    virtual ~ISwapTilesSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::MahjongGameSwapTile
