#pragma once

namespace Kestrel::Platform::Advertising {

enum class AdvertisingType { Interstitial, Banner, RewardedVideo };

enum class AsyncAdvertisingShowResult {
    NotShown, ///< Not allowed, not loaded, or its display failed.
    ShownWithoutReward, ///< A rewarded ad was closed early.
    Shown,
};

} // namespace Kestrel::Platform::Advertising
