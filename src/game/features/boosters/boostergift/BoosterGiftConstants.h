/*
 * Names the gift's config, popup, reward containers and collection reason, shared by its service,
 * system and popup.
 */
#pragma once

namespace Features::BoosterGift::BoosterGiftConstants {

inline constexpr auto RewardReason = "BoosterGiftPopup_reward";
inline constexpr auto RemoteConfigKey = "BoosterGiftPopupRewards";
inline constexpr auto PopupAssetPath = "Features/BoosterGiftPopup";
// The system stores the collected rewards under this key and the popup reads them back with it.
inline constexpr auto PopupRewardsParamKey = "RewardsKey";
// Used both to register the containers and to create the views, so the two must agree.
inline constexpr auto RewardContainerVariant = "BoosterGiftVariant";
inline constexpr auto RewardContainerPath = "Features/Rewards/BoosterQuantityHorizontal";
inline constexpr auto ViewAnimatorHideTrigger = "Hide";

} // namespace Features::BoosterGift::BoosterGiftConstants
