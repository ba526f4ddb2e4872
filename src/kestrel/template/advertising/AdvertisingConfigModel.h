#pragma once

#include "kestrel/platform/advertising/AdvertisingModels.h"
#include "kestrel/template/conditions/ConditionsList.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Kestrel::Template::Advertising {

using namespace Platform::Advertising;

struct AdvertisingConfigPlacement {
    std::string PlaceId;
    bool IsSystemPlace = false;
    bool IsActive = true;
    /// How often, in per cent, the first of two units is tried first.
    int MainUnitWeight = 100;
    std::vector<std::string> AdUnitsKeys;
    /// Seconds from the closing of its ad. Neither this nor the limit applies to a system place or a banner.
    std::int64_t ViewTimeout = 0;
    /// 0 for none.
    int DailyViewLimit = 0;
    Conditions::ConditionsList DisplayConditions;
    RewardsList Rewards;
    /// For the game's own placement class.
    Json CustomData;

    RECORD(PlaceId, IsSystemPlace, IsActive, MainUnitWeight, AdUnitsKeys, ViewTimeout, DailyViewLimit,
        DisplayConditions, Rewards, CustomData)
};

struct AdvertisingConfigAdUnit {
    std::string Key;
    std::string IosAdUnit;
    std::string AndroidAdUnit;
    AdvertisingType Type = AdvertisingType::Interstitial;
    AdvertisingBannerPosition BannerPosition = AdvertisingBannerPosition::TopCenter;

    RECORD(Key, IosAdUnit, AndroidAdUnit, Type, BannerPosition)
};

struct AdvertisingSystemPlacementsTimeoutSettings {
    std::int64_t SessionNumberFrom = 0;
    /// System ads shown in this session.
    int AdDisplaysFrom = 0;
    int Timeout = 0;

    RECORD(SessionNumberFrom, AdDisplaysFrom, Timeout)
};

/// From a session number to seconds of play after launch. Like the other timeout table, it is read in written order.
using LaunchTimeouts = OrderedMap<std::int64_t, int>;

struct AdvertisingSystemPlacementsSettings {
    LaunchTimeouts LaunchDisplayTimeoutsPerSession;
    LaunchTimeouts LaunchDisplayBannerTimeoutsPerSession;
    std::vector<AdvertisingSystemPlacementsTimeoutSettings> TimeoutBetweenPlacements;
    /// Any ad that closes restarts the timeout between system places.
    bool GlobalTimeoutIncludesAllPlaces = false;
    Conditions::ConditionsList DisplayConditions;

    RECORD(LaunchDisplayTimeoutsPerSession, LaunchDisplayBannerTimeoutsPerSession, TimeoutBetweenPlacements,
        GlobalTimeoutIncludesAllPlaces, DisplayConditions)
};

/// The remote value "AdsConfig". The built-in settings complete it.
struct AdvertisingConfigModel {
    /// Start-up waits for the mediation.
    bool AwaitFullInitialization = false;
    std::string SdkKey;
    bool DebugMode = false;
    std::optional<bool> MuteAds;
    std::optional<AdvertisingSystemPlacementsSettings> SystemPlacementsSettings;
    /// Both lists are required, though they may be empty.
    std::optional<std::vector<AdvertisingConfigPlacement>> Placements;
    std::optional<std::vector<AdvertisingConfigAdUnit>> AdUnits;

    RECORD(AwaitFullInitialization, SdkKey, DebugMode, MuteAds, SystemPlacementsSettings, Placements, AdUnits)
};

} // namespace Kestrel::Template::Advertising
