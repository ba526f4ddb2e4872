#pragma once

#include "engine/core/Core.h"

namespace Features::BoostersByAdvertising {

/// Decides when a booster that has run out is offered for an advertisement instead of coins.
class IBoostersByAdvertisingService {
public:
    virtual ~IBoostersByAdvertisingService() = default;

    Event<> OnCanUseAdsNowChanged;

    virtual void Init() = 0;
    /// The shop opened because a booster was too dear.
    virtual void IncreaseShopPopupDisplayedCount() = 0;
    /// After the first yes in a level, the shop's displays no longer matter in it.
    virtual bool IsCanUseAdsForBooster(int price) = 0;
};

} // namespace Features::BoostersByAdvertising
