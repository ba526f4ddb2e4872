#pragma once

#include "engine/core/Core.h"

namespace Hosted::AdMediation {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition {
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
enum class NetworkLoadState { AdLoadNotAttempted, AdLoaded, FailedToLoad };

/// What one ad network answered.
struct NetworkResponse {
    NetworkLoadState State = NetworkLoadState::AdLoadNotAttempted;
    std::string Network = {};
    std::int64_t LatencyMillis = 0;
    std::string Error = {};
};

/// The networks that were asked for an ad, in order.
struct Waterfall {
    std::string Name = {};
    std::string TestName = {};
    std::vector<NetworkResponse> Responses = {};
    std::int64_t LatencyMillis = 0;
};

struct AdInfo {
    std::string UnitId = {};
    std::string Format = {};
    std::string Network = {};
    std::string NetworkPlacement = {};
    std::string Placement = {};
    std::string Creative = {};
    double Revenue = 0; ///< US dollars.
    std::string RevenuePrecision = {};
    std::string DspName = {};
    std::optional<AdMediation::Waterfall> Waterfall = {};
};

struct AdError {
    int Code = 0;
    std::string Message = {};
    int NetworkCode = 0;
    std::string NetworkMessage = {};
    std::string LoadFailureInfo = {};
    std::optional<AdMediation::Waterfall> Waterfall = {};
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// What can happen to the ads of one format. Every event starts with the unit's id.
struct AdEvents {
    Event<std::string, AdInfo> Loaded; ///< A banner on screen also reloads by itself.
    Event<std::string, AdError> LoadFailed;
    Event<std::string, AdInfo> Clicked;
    Event<std::string, AdInfo> RevenuePaid;

    // Not for banners.
    Event<std::string, AdInfo> Displayed;
    Event<std::string, AdError, AdInfo> DisplayFailed;
    Event<std::string, AdInfo, AdReward> RewardReceived;
    Event<std::string, AdInfo> Hidden;

    // Only for banners.
    Event<std::string, AdInfo> Expanded;
    Event<std::string, AdInfo> Collapsed;
};

/// A service that fills ad units from many ad networks.
class IAdMediation {
public:
    static constexpr float FullWidth = -1;

    virtual ~IAdMediation() = default;

    Event<> Initialized;
    virtual AdEvents& EventsOf(AdFormat format) = 0;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetMuted(bool isMuted) = 0;
    virtual void Initialize() = 0;

    // Interstitial and rewarded ads.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Loads the banner, which stays hidden until it is shown.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(
        const std::string& unitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, std::uint32_t rgba) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    /// In density-independent units.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    virtual float GetScreenDensity() const = 0;

    virtual void ShowDebugger() = 0;
};

} // namespace Hosted::AdMediation
