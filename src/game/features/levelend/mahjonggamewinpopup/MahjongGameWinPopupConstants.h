#pragma once

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"

#include <array>

namespace Features::MahjongGameWinPopup::MahjongGameWinPopupConstants {

// The popup's parameters.
inline constexpr auto SequenceKey = "Sequence";
inline constexpr auto RewardsKey = "Rewards";
inline constexpr auto AdditionalRewardsKey = "AdditionalRewards";
inline constexpr auto LastDifficultLevel = "DifficultLevel";
inline constexpr auto ListenersKey = "Listeners";

/// A sub-popup with a spot of this name draws the rewards panel's items to it.
inline constexpr auto AlternativeFlightSpotName = "WinPopupAlternativeFlyTarget";

namespace Layers {
/// For popups that are opened from inside the win popup.
inline constexpr auto OverWinPopupLayer = "OverWinPopup";
inline constexpr int OverWinPopupPriority = 110;
} // namespace Layers

namespace View {

inline constexpr auto WinPopupAssetName = "WinPopup/WinPopup";
inline constexpr auto RewardedAdsAssetName = "WinPopup/RewardedAds";
inline constexpr auto RewardVariant = "WinPopup";

using Type = MahjongGameWinPopupSubPopupsTypes;
using Open = MahjongGameWinPopupSubPopupOpenVariants;

inline constexpr std::array<MahjongGameWinPopupSubPopupSequenceItemModel, 7> Sequence{{
    {Type::PreLeagues, Open::New},
    {Type::DailyTasks, Open::New},
    {Type::LeaguesResult, Open::Additional},
    {Type::LeagueProgress, Open::New},
    {Type::TimeTask, Open::Additional},
    {Type::Event, Open::Additional},
    {Type::Offer, Open::New},
}};

/// Once a sub-popup of the first type is queued, none of the second is.
inline constexpr std::array Blacklist{std::pair{Type::Event, Type::Offer}};

} // namespace View

namespace RewardedAds {
inline constexpr auto RewardedAdsRemoteConfig = "WinSequenceRewardedAds";
inline constexpr auto RewardedAdsPlaceId = "win_sequence";
inline constexpr auto RewardedAdsReason = "Advertising";
inline constexpr auto RewardedAdsCoinsType = "Coins";
inline constexpr auto RewardVariant = "WinPopupAds";
} // namespace RewardedAds

} // namespace Features::MahjongGameWinPopup::MahjongGameWinPopupConstants
