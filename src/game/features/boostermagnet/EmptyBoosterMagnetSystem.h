#pragma once

#include "game/features/boostermagnet/IBoosterMagnetSystem.h"

namespace Features::BoosterMagnet {

class EmptyBoosterMagnetSystem final : public IBoosterMagnetSystem {
public:
    bool MagnetInProgress() const override { return false; }
};

} // namespace Features::BoosterMagnet
