/*
 * Plain data passed between the game, the manager and the adapter: what to load, how to start the
 * adapter, and what its callbacks reported.
 */
#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/advertising/AdvertisingType.h"

namespace Kestrel::Platform::Advertising {

enum class AdvertisingBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// A banner must carry these to be loaded; LoadUnit throws without them. The default position
// applies only when the parameters are present.
struct BannerAdvertisingUnitParameters {
    AdvertisingBannerPosition Position = AdvertisingBannerPosition::TopCenter;
};

struct AdvertisingUnitModel {
    std::string UnitId;
    // A unit built without a type counts as an interstitial.
    AdvertisingType AdType = AdvertisingType::Interstitial;
    /// Only banners have any.
    std::optional<BannerAdvertisingUnitParameters> Parameters = {};
};

struct AdvertisingAdapterConfig {
    std::string SdkKey = {};
    std::string UserId = {};
    // Has three states: empty means that no answer about consent is given, which differs from a
    // refusal.
    std::optional<bool> HasUserConsent = {};
    bool DebugMode = false;
};

struct AdvertisingManagerConfig {
    AdvertisingAdapterConfig AdapterConfig;
};

struct AdvertisingCallbackInfoModel {
    std::string AdUnitIdentifier = {};
    std::string AdFormat = {};
    std::string NetworkName = {};
    std::string NetworkPlacement = {};
    std::string Placement = {};
    std::string CreativeIdentifier = {};
    double Revenue = 0;
    std::string RevenuePrecision = {};
    std::string WaterfallInfo = {};
    std::int64_t WaterfallLatencyMillis = 0;
    std::string DspName = {};
};

struct AdvertisingCallbackErrorModel {
    int Code = 0;
    std::string Message = {};
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage = {};
    std::string AdLoadFailureInfo = {};
    std::string WaterfallInfo = {};
    std::int64_t WaterfallLatencyMillis = 0;

    // The text that failure events carry: code 7 with the message "No fill" gives "7: No fill".
    // The mediated network's own code and message are left out.
    std::string Description() const { return Format("{0}: {1}", Code, Message); }
};

struct AdvertisingCallbackRewardModel {
    std::string Currency;
    int Amount = 0;
};

/// What the latest callback of one unit carried.
struct AdvertisingCallbacksModelsCache {
    // A failed load fills Error alone, a failed display Info and Error, a reward Info and Reward,
    // and the other callbacks just Info.
    std::optional<AdvertisingCallbackInfoModel> Info = {};
    std::optional<AdvertisingCallbackErrorModel> Error = {};
    std::optional<AdvertisingCallbackRewardModel> Reward = {};
};

} // namespace Kestrel::Platform::Advertising
