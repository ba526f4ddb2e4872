/*
 * Names and keys shared by the chests' service, popup and views: what they are called in settings
 * and logs, which advertisements they ask for and which resources they load.
 */
#pragma once

namespace Features::BoosterAds::BoosterAdsConstants {

// Both sets of rewards are drawn this many times, so valid chest numbers run from 0 to 2.
inline constexpr int ChestCount = 3;
inline constexpr auto BoosterName = "BoosterAds";
// Compared with a reward's type to choose between the two containers below.
inline constexpr auto RewardTypeCoins = "Coins";
inline constexpr auto BoosterAdsRewardsReason = "Advertising";
/// The advertisements of the first chest and of all three.
inline constexpr auto AdsGameCollect = "ads_game_collect";
inline constexpr auto AdsGameCollectAll = "ads_game_collect_all";
inline constexpr auto BoosterAdsRemoteConfigKey = "BoosterAds";
inline constexpr auto LoggerChannel = "BoosterAds";

inline constexpr auto BoosterAdsIcon = "Features/Boosters/BoosterAds/BoosterAdsIcon";
inline constexpr auto PopupKey = "Features/Boosters/BoosterAds/Prefabs/AdsPopup";
inline constexpr auto BoosterAdsCoinsContainer = "Features/Rewards/BoosterAds/BoosterAdsCoinsContainer";
inline constexpr auto BoosterAdsBoosterContainer = "Features/Rewards/BoosterAds/BoosterAdsBoosterContainer";

} // namespace Features::BoosterAds::BoosterAdsConstants
