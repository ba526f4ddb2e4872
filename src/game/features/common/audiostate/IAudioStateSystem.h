#pragma once

#include "engine/core/Core.h"

namespace Features::AudioState {

namespace AudioStateConstants {
inline constexpr auto BuiltInSoundsAsset = "Sounds/BuiltInSoundsAsset";
} // namespace AudioStateConstants

/// Loads the built-in sounds and keeps the mixer in step with the player's switches.
class IAudioStateSystem {
public:
    virtual ~IAudioStateSystem() = default;

    virtual Task<> Init() = 0;
};

} // namespace Features::AudioState
