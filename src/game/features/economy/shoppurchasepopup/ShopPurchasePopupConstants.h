/*
 * Names shared by the command that registers the purchase popup's layer and reward resources, the
 * system that opens it and the view that fills it.
 */
#pragma once

namespace Features::ShopPurchasePopup::ShopPurchasePopupConstants {

inline constexpr auto ResourceKey = "PurchasePopup/Prefabs/PurchasePopup";
// The system writes the flag under this key and the view reads it back.
inline constexpr auto HasRewardAnimationParamsKey = "HasRewardAnimationParamsKey";
inline constexpr auto ShopPurchaseLayer = "ShopPurchase";
inline constexpr int ShopPurchaseLayerPriority = 800;

inline constexpr auto CoinsContainer = "ShopPopup/ResultRewards/CoinsContainer";
inline constexpr auto LivesContainer = "ShopPopup/ResultRewards/LivesContainer";
inline constexpr auto BoosterContainer = "ShopPopup/ResultRewards/BoosterContainer";
inline constexpr auto PermanentNoAdsIcon = "Features/Rewards/PermanentNoAds";
inline constexpr auto RewardViewVariant = "shopResultPopup";

} // namespace Features::ShopPurchasePopup::ShopPurchasePopupConstants
