/*
 * Holds the key of the leagues' remote settings and the template path of their countdown
 * sub-popup.
 */
#pragma once

namespace Features::Leagues {

namespace LeaguesConstants::RemoteConfigs {
inline constexpr auto General = "LeaguesGeneralSettings";
}

namespace LeaguesWinPopupConstants::View {
inline constexpr auto PreLeagueSubPopupPath = "Leagues/WinPopup/PreLeagueWinPopupSubPopup";
}

} // namespace Features::Leagues
