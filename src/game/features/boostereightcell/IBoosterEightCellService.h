#pragma once

#include "engine/core/Core.h"

namespace Features::BoosterEightCell {

class IBoosterEightCellService {
public:
    virtual ~IBoosterEightCellService() = default;

    /// The player's level is high enough for the eighth slot.
    virtual bool Available() const = 0;
};

} // namespace Features::BoosterEightCell
