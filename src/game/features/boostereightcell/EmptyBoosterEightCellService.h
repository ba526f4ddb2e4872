#pragma once

#include "game/features/boostereightcell/IBoosterEightCellService.h"

namespace Features::BoosterEightCell {

class EmptyBoosterEightCellService final : public IBoosterEightCellService {
public:
    bool Available() const override { return false; }
};

} // namespace Features::BoosterEightCell
