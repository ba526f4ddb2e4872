#pragma once

namespace Features::GameOffers::GameOffersConstants {

/// The moments at which live operations may open their popups by themselves.
namespace AutoDisplayPlaces {
inline constexpr auto EnterLobby = "EnterLobby";
inline constexpr auto ExitToLobbyWithVictory = "ExitLobbyVictory";
inline constexpr auto ExitToLobbyWithDefeat = "ExitLobbyDefeat";
inline constexpr auto BeforeTryAgain = "BeforeTryAgain";
} // namespace AutoDisplayPlaces

namespace GraphicsKeys {
inline constexpr auto Lobby = "Lobby";
inline constexpr auto WinPopup = "WinPopup";
} // namespace GraphicsKeys

inline constexpr auto WinPopupSubPopupAsset = "Offers/WinPopup/OffersWinPopupSubPopup";
inline constexpr auto NoAdsOfferInfoRemoteConfigKey = "OfferNoAdsInfo";

} // namespace Features::GameOffers::GameOffersConstants
