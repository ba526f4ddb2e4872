/*
 * Gathers the strings that the shop popup's code and data have to agree on: resource paths, the
 * remote config key, product info keys, and the names of places and entry types. Changing a value
 * here without changing the data that uses it breaks the match.
 */
#pragma once

namespace Features::ShopPopup::ShopPopupConstants {

// With auto each constant is a pointer to const char, so compare it with a std::string; == between
// two such pointers compares addresses, not text.
inline constexpr auto ResourceKey = "ShopPopup/ShopPopup";
inline constexpr auto RemoteConfigKey = "ShopPopup";
inline constexpr auto GamePlaceParam = "place";

inline constexpr auto ProductInfoVariantKey = "Var";
inline constexpr auto ProductInfoCoinsImageKey = "Img";
inline constexpr auto ProductInfoBestKey = "Best";
inline constexpr auto ProductInfoPopularKey = "Popular";

inline constexpr auto RewardViewInfinityLivesResourcePath = "ShopPopup/ShopPopup/Rewards/Lives";
inline constexpr auto RewardViewBoostersResourcePath = "ShopPopup/ShopPopup/Rewards/Booster";
inline constexpr auto RewardViewSmallPositionsBoostersResourcePath = "ShopPopup/Rewards/BoosterWithCount";
inline constexpr auto RewardViewVariant = "shopPopup";

/// Where in the game the shop is opened.
namespace Places {
inline constexpr auto Main = "main";
inline constexpr auto BoosterNoCoins = "booster";
inline constexpr auto LivesNoCoins = "lives";
inline constexpr auto ContinueNoCoins = "continue";
inline constexpr auto Counter = "counter";
} // namespace Places

/// An entry without a type shows catalogue products.
namespace PlaceTypes {
inline constexpr auto Ads = "ads";
inline constexpr auto Offer = "offer";
inline constexpr auto LiveOps = "liveops";
} // namespace PlaceTypes

} // namespace Features::ShopPopup::ShopPopupConstants
