#pragma once

#include <array>
#include <string_view>

namespace Features::Lobby {

/// A place in one of the lobby's icon columns. A column shows its icons in the order of their positions, one to a
/// place, and two icons with the same position would compete for one place; so every feature that puts an icon there
/// takes its row here, and its remote record's `LobbyIconPosition` ships the same number.
struct LobbyIconPlace {
    std::string_view Graphics;
    int Position;
    std::string_view LiveOpsId;
    /// The remote record whose `LobbyIconPosition` gives the position; empty when the position comes from elsewhere.
    std::string_view ConfigKey;
};

inline constexpr std::array LobbyIconPlaces{
    // The left column, top down.
    LobbyIconPlace{"LobbyLeft", 10, "CoinsRush", "CoinsRush"},
    LobbyIconPlace{"LobbyLeft", 20, "TugMatch", "TugMatchGeneralSettings"},
    LobbyIconPlace{"LobbyLeft", 30, "TimeTask", "TimeTaskGeneralSettings"},
    LobbyIconPlace{"LobbyLeft", 40, "AdsDailyProgress", "AdsDailyProgress"},
    LobbyIconPlace{"LobbyLeft", 50, "ShareLink", "ShareLink"},
    // The right column.
    LobbyIconPlace{"Lobby", 10, "GameOffers", ""},
    LobbyIconPlace{"Lobby", 20, "EndlessOffer", "EndlessOfferSettings"},
};

} // namespace Features::Lobby
