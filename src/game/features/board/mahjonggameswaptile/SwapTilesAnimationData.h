#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameSwapTile {

/// The parameter of a tile's "Swap" animation.
struct SwapTilesAnimationData {
    /// Where on the canvas the tile's centre flies to.
    Vector2 FlyPosition;
    /// The drawing rank it takes on landing; -1 keeps its own.
    int SiblingIndexAfterAnimation = -1;
};

} // namespace Features::MahjongGameSwapTile
