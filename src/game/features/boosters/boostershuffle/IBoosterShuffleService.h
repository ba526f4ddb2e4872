#pragma once

#include "engine/core/Random.h"
#include "game/features/boosters/boosterscomponents/IBoosterService.h"

namespace Features::BoosterShuffle {

/// Lets the board's tiles of equal size trade places. Boxes stay where they are.
class IBoosterShuffleService : public BoostersComponents::IPaidBoosterService {
public:
    /// The payment is certain, and no tile has moved yet.
    Event<> OnBeforeShuffle;
    /// The tiles have their new places; the locks are worked out next.
    Event<> OnAfterShuffle;

    virtual int ShuffleCount() const = 0;

    /// The same seed gives the same board. `extraParams` goes to the balance analytics.
    virtual void UseShuffle(Random* random = nullptr, const Json& extraParams = {}) = 0;
    virtual void UseShuffleByAds() = 0;
};

} // namespace Features::BoosterShuffle
