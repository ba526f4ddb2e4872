/*
 * Gathers the names and limits of the endless offer. The service reads its two configs, labels its
 * rewards and recognises its key currency through these strings, while the window size sets how
 * many steps it hands out at once.
 */
#pragma once

namespace Features::EndlessOffer::EndlessOfferConstants {

// Both this config and the products one must be present for the offer to count as valid.
inline constexpr auto SettingsRemoteConfigKey = "EndlessOfferSettings";
inline constexpr auto ProductsRemoteConfigKey = "EndlessOfferProducts";
inline constexpr auto LiveOpsId = "EndlessOffer";
inline constexpr auto LoggerChannel = "EndlessOffer";
/// The reason of free steps' rewards.
inline constexpr auto EndlessOfferFreeTracker = "EndlessOfferFree_reward";
// PathId and Step are the JSON keys of the extra parameters passed along with a step's rewards.
inline constexpr auto PathId = "PathId";
inline constexpr auto Step = "Step";
inline constexpr auto GamePlaceParam = "place";
inline constexpr auto MainPopupParam = "MainPopupParam";
inline constexpr auto LobbyIconPlaceName = "Lobby";
/// Steps in the visible window.
inline constexpr int MaxViewPositions = 6;
/// A step with this many rewards shows a chest.
inline constexpr int MinRewardCountForChest = 4;
inline constexpr auto FreePosition = "FREE";
inline constexpr auto EndlessOfferEndPointUp = "EndlessOfferEndPointUp";
inline constexpr auto EndlessOfferEndPointDown = "EndlessOfferEndPointDown";

namespace Currency {
// Compared with a reward's type to recognise keys, and also the name under which the service
// registers as their collector.
inline constexpr auto CurrencyName = "EndlessKey";
inline constexpr auto Variant = "EndlessOffer";
inline constexpr auto CoinsContainer = "EndlessOffer/Rewards/Containers/Coins";
inline constexpr auto BoostersContainer = "EndlessOffer/Rewards/Containers/Boosters";
inline constexpr auto InfinityLivesContainer = "EndlessOffer/Rewards/Containers/InfinityLives";
inline constexpr auto CoinsIcon = "EndlessOffer/Rewards/CoinsMultiIcon";
} // namespace Currency

} // namespace Features::EndlessOffer::EndlessOfferConstants
