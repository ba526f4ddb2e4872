#pragma once

#include "engine/core/Core.h"

namespace Features::ShopPopupRelatedAdvertising {

struct ShopPopupRelatedAdvertisingTimeWindowCounter {
    std::int64_t TimeWindowSeconds = 0;
    int TimeWindowShopPopupDisplayLimit = 0;

    RECORD(TimeWindowSeconds, TimeWindowShopPopupDisplayLimit)
};

struct ShopPopupRelatedAdvertisingAttemptCounter {
    /// The first try of a level is attempt 0.
    int AttemptFrom = 0;
    int AttemptShopPopupDisplayLimit = 0;

    RECORD(AttemptFrom, AttemptShopPopupDisplayLimit)
};

/// How often the shop must have opened before an advertisement may replace a coin payment.
struct ShopPopupRelatedAdvertisingSettings {
    /// No counting and no look at the coins.
    bool AlwaysActivateForAds = false;
    /// Displays are counted within a time window instead of within an attempt.
    bool TimeWindowCounterIsActive = false;
    std::optional<ShopPopupRelatedAdvertisingTimeWindowCounter> TimeWindowCounterSettings;
    std::vector<ShopPopupRelatedAdvertisingAttemptCounter> AttemptCounterSettings;

    RECORD(AlwaysActivateForAds, TimeWindowCounterIsActive, TimeWindowCounterSettings, AttemptCounterSettings)
};

/// Decides, for each feature that sells something for coins, whether an advertisement may pay instead.
class IShopPopupRelatedAdvertisingService {
public:
    virtual ~IShopPopupRelatedAdvertisingService() = default;

    /// With the id of the feature whose answer may have changed.
    Event<std::string> CanUseAdsNowChanged;
    /// With the place whose advertisement failed to show.
    Event<std::string> PlaceDisplayFailed;

    virtual void RegisterFeature(const std::string& featureId, const std::string& adPlace) = 0;
    /// A feature without settings is never allowed an advertisement.
    virtual void SetActiveSettings(
        const std::string& featureId, std::optional<ShopPopupRelatedAdvertisingSettings> settings) = 0;
    virtual void IncreaseShopPopupDisplayedCount(const std::string& featureId) = 0;
    /// A new attempt has begun.
    virtual void ResetShopPopupDisplayedCount(const std::string& featureId) = 0;
    /// Without `checkModesConditions`, the count of displays does not matter.
    virtual bool CanUseAdsForBooster(const std::string& featureId, int price, bool checkModesConditions) = 0;
};

struct ShopPopupRelatedAdvertisingConstants {
    /// Shown, silently on the system layer, when an advertisement that was to pay failed to show.
    static constexpr const char* NoAdsPopup = "ShopPopup/NoAds";
};

/// Tells the player when an advertisement that was to pay failed to show.
class IShopPopupRelatedAdvertisingSystem {
public:
    virtual ~IShopPopupRelatedAdvertisingSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::ShopPopupRelatedAdvertising
