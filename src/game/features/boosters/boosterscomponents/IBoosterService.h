#pragma once

#include "engine/core/Core.h"

namespace Features::BoostersComponents {

/// What every booster has: it unlocks with the player's level.
class IBoosterService {
public:
    virtual ~IBoosterService() = default;

    virtual void Init() = 0;
    /// The player's level is above `GetMinLevel()`. Buttons and tutorials ask; using a booster does not.
    virtual bool Available() const = 0;
    virtual int GetMinLevel() const = 0;
};

/// A booster with a button. A use is paid from its count, else with coins; a refused one is silent and free.
class IPaidBoosterService : public IBoosterService {
public:
    /// Below 1 when it is not sold for coins.
    virtual int GetCoinsPrice() const = 0;
};

} // namespace Features::BoostersComponents
