#pragma once

namespace Features::Lobby {

/// The value of the navigation parameter "EnterReason".
enum class EnterToLobbyReason { Preloader, AfterVictory, AfterDefeat, AfterPaperCutApplication };

namespace LobbyConstants {

inline constexpr char EnterToLobbyReasonParam[] = "EnterReason";

namespace Navigation {
inline constexpr char Name[] = "GameLobby";
inline constexpr char SceneName[] = "Scenes/Lobby";
} // namespace Navigation

} // namespace LobbyConstants
} // namespace Features::Lobby
