#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

namespace Features::MahjongGameBackgrounds {

/// Downloads backgrounds ahead of time and puts them on the screen.
class IMahjongGameBackgroundsSystem {
public:
    virtual ~IMahjongGameBackgroundsSystem() = default;

    virtual Task<> Init() = 0;
    /// The level's background, filling `parent`; level 0's while that one is not downloaded. Empty when there is none.
    virtual Task<SceneObject> InstantiateBackgroundAsync(int level, SceneObject parent) = 0;
};

} // namespace Features::MahjongGameBackgrounds
