/*
 * Holds the names, timings and load triggers that the advertising classes share. A load trigger
 * says why a unit is being loaded.
 */
#pragma once

namespace Kestrel::Template::Advertising::AdvertisingConstants {

inline constexpr auto RemoteConfigKey = "AdsConfig";
// Stored beside ordinary place ids in the same timestamp map, so no place may use this text as its
// id.
inline constexpr auto SystemPlaceGeneralTimeoutName = "_global_system_timeout";
inline constexpr auto BannerSpotName = "AdsBanner";
inline constexpr float BannerShowRetryTime = 5;
inline constexpr int UpdateConfigDelayTimeIntervalMS = 300;
inline constexpr auto AdvertisingRewardReason = "Advertising";

namespace LoadTriggers {
inline constexpr auto InitApp = "init_app";
inline constexpr auto LoadFailed = "load_failed";
inline constexpr auto AdExpired = "ad_expired";
inline constexpr auto DisplayFailed = "display_failed";
inline constexpr auto AdHidden = "ad_hidden";
} // namespace LoadTriggers

} // namespace Kestrel::Template::Advertising::AdvertisingConstants
