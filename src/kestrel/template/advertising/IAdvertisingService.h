#pragma once

#include "kestrel/platform/advertising/AdvertisingType.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Kestrel::Template::Advertising {

using Platform::Advertising::AdvertisingType;
using Platform::Advertising::AsyncAdvertisingShowResult;

struct AdvertisingConfigModel;

/// What a feature may know of a place.
class IAdvertisingPlacementFacade {
public:
    virtual ~IAdvertisingPlacementFacade() = default;

    /// A copy; empty for a place without rewards.
    virtual RewardsList Rewards() const = 0;
    /// The game shows it by itself, and it shares one timeout with the others of its kind.
    virtual bool SystemPlace() const = 0;
};

struct AdvertisingPlacementInspection {
    struct UnitInspection {
        std::string UnitId;
        AdvertisingType UnitType = AdvertisingType::Interstitial;
        bool Loaded = false;
        float UnitWeight = 0;
    };

    std::string PlaceName;
    /// Absent while the place is not initialised.
    std::optional<std::vector<UnitInspection>> PlaceUnits;
};

namespace AdvertisingServiceDelegates {
using CallbackWithReward = std::function<void(const std::string& placeId, const RewardsList& rewards)>;
}

/// Advertising by place id. A question about an unknown place, or asked before the service is ready, is answered with
/// false, 0 or nothing.
class IAdvertisingService {
public:
    using CallbackWithReward = AdvertisingServiceDelegates::CallbackWithReward;

    virtual ~IAdvertisingService() = default;

    /// An ad of a place with rewards was watched to its end.
    Event<std::string> PlaceWasRewarded;
    Event<AdvertisingPlacementInspection> PlaceInspected;

    /// Both take null for an absent configuration, and reject it.
    virtual Task<> Init(std::shared_ptr<const AdvertisingConfigModel> config) = 0;
    virtual void UpdateConfigs(std::shared_ptr<const AdvertisingConfigModel> config) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsPlaceExists(const std::string& placeName) const = 0;
    virtual bool IsPlaceLoaded(const std::string& placeName) const = 0;
    virtual void InspectPlace(const std::string& placeName) = 0;

    /// Ends when the ad has been closed, or at once when the place may not be shown. After `Shown` the place's rewards
    /// are granted, or handed to the callback instead. The callback runs even if its maker has gone meanwhile: a view
    /// captures weak handles only.
    virtual Task<AsyncAdvertisingShowResult> ShowPlace(std::string placeName, CallbackWithReward callback = {}) = 0;

    /// Whether the banner is, or is meant to be, on screen.
    virtual Task<bool> ShowBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    /// In density-independent units; times `GetScreenDensity()` it is in pixels.
    virtual float GetBannerHeight() const = 0;
    virtual void HideBanner() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual float GetScreenDensity() const = 0;

    virtual bool IsAdUnitFromPlace(const std::string& adUnitId, const std::string& placeName) const = 0;
    /// Loaded, within its limits, and its conditions hold.
    virtual bool IsPlaceCanBeDisplayed(const std::string& placeName) const = 0;
    /// It has views left today and no timeout is running.
    virtual bool IsPlaceAvailableByLimits(const std::string& placeName) const = 0;
    virtual bool HasDailyViewsLimitForPlace(const std::string& placeName) const = 0;
    /// The views left today; the largest int without a limit.
    virtual int GetDailyViewsForPlace(const std::string& placeName) const = 0;
    /// Seconds until it may be shown.
    virtual std::int64_t GetTimeoutForPlace(const std::string& placeName) const = 0;
    virtual bool IsPassedDisplayConditionsForPlace(const std::string& placeName) const = 0;
    /// Null for an unknown place.
    virtual std::shared_ptr<const IAdvertisingPlacementFacade> GetPlaceFacade(const std::string& placeName) const = 0;
};

/// What the debug pages need besides.
class IAdvertisingServiceDebugger {
public:
    virtual ~IAdvertisingServiceDebugger() = default;

    Event<> OnResetLimits;

    virtual Task<bool> LoadPlace(std::string placeName, std::string loadTrigger) = 0;
    virtual Task<bool> LoadBanner(std::string loadTrigger) = 0;
    virtual std::optional<std::string> GetBannerPlace() const = 0;
    virtual std::optional<std::vector<std::string>> GetAdUnitsForPlace(const std::string& placeName) const = 0;
    virtual std::optional<std::vector<std::string>> GetAllPlaces() const = 0;
    virtual std::optional<std::string> GetDetailedPlaceInfo(const std::string& placeName) const = 0;
    virtual void ShowSdkDebugger() = 0;
    virtual void ResetAllLimits() = 0;
    virtual void HideBannerBecauseOfConsole(bool hide) = 0;
};

} // namespace Kestrel::Template::Advertising
