/*
 * Gathers the names under which the coins rush meets its configuration, assets, display places and
 * reports. They are plain strings, so the compiler cannot notice when one stops matching its
 * counterpart.
 */
#pragma once

#include <array>

namespace Features::CoinsRush::CoinsRushConstants {

inline constexpr auto RemoteConfigKey = "CoinsRush";
inline constexpr auto RewardType = "Coins";
inline constexpr auto RewardReason = "CoinsRushReward";
inline constexpr auto AutoPlaceBeforeTryAgain = "BeforeTryAgain";
// A third place needs the count raised with it; raising the count alone would leave a null pointer
// at the end.
inline constexpr std::array<const char*, 2> AutoPlaceLobbyForce{"EnterLobby", "ExitLobbyDefeat"};
inline constexpr auto DisplayPlaceKey = "DisplayPlace";
inline constexpr auto LobbyIconPlaceName = "LobbyLeft";
inline constexpr auto EventViewId = "CoinsRush";
inline constexpr auto CoinsRushIconAssetPath = "CoinsRush/Prefabs/CoinsRushIcon";
inline constexpr auto CoinsRushMainAssetPath = "CoinsRush/Prefabs/CoinsRushMainLobby";
inline constexpr auto CoinsRushBeforeTryAgainAssetPath = "CoinsRush/Prefabs/CoinsRushBeforeTryAgain";
inline constexpr auto CoinsRushMainWinPopupSubPopupAssetPath = "CoinsRush/Prefabs/CoinsRushMainWinPopupSubPopup";
inline constexpr auto CoinsRushCooldownAssetPath = "CoinsRush/Prefabs/CoinsRushCooldown";
inline constexpr auto CoinsRushInfoAssetPath = "CoinsRush/Prefabs/CoinsRushInfo";
inline constexpr auto LoggerChannel = "CoinsRush";

namespace Analytics {
inline constexpr auto CoinsRushStartedEventKey = "coins_rush_started";
inline constexpr auto CoinsRushCompletedEventKey = "coins_rush_completed";
// The daily ads popup reports under the same event name, so popup_name is what tells the two
// apart.
inline constexpr auto PopupStartOpenedEventKey = "popup_opened";
inline constexpr auto StartPopupName = "CoinsRushStarPopup";
} // namespace Analytics

} // namespace Features::CoinsRush::CoinsRushConstants
