#pragma once

#include "engine/core/Core.h"

namespace Features::BoosterMagnet {

class IBoosterMagnetSystem {
public:
    virtual ~IBoosterMagnetSystem() = default;

    /// The magnet's animation is running.
    virtual bool MagnetInProgress() const = 0;
};

} // namespace Features::BoosterMagnet
