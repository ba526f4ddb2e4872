#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::PermanentNoAds {

namespace PermanentNoAdsConstants {
inline constexpr auto PermanentNoAdsRewardName = "PermanentNoAds";
} // namespace PermanentNoAdsConstants

/// Announces the reward that removes ads. `IPermanentNoAdsUserAnalytics` remembers it.
class IPermanentNoAdsService {
public:
    virtual ~IPermanentNoAdsService() = default;

    Event<bool> PermanentNoAdsUpdated;

    virtual void Init() = 0;
};

} // namespace Kestrel::Template::Features::PermanentNoAds
