#pragma once

#include "engine/core/Core.h"

namespace Features::GoldDominoesChest::GoldDominoesChestSignals {

/// A gold tile has been counted.
struct GoldDominoClick {
    /// Its top left corner on the canvas.
    Vector2 Position;
    Vector2 Size;
};

} // namespace Features::GoldDominoesChest::GoldDominoesChestSignals
