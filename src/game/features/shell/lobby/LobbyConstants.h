/*
 * Holds the names that the lobby shares with other features, so that both sides of a lookup use
 * the same text.
 */
#pragma once

namespace Features::Lobby {

/// The value of the navigation parameter "EnterReason".
enum class EnterToLobbyReason { Preloader, AfterVictory, AfterDefeat, AfterPaperCutApplication };

namespace LobbyConstants {

inline constexpr char EnterToLobbyReasonParam[] = "EnterReason";
inline constexpr char InitialAnimationVisualRoutine[] = "LobbyInitAnimation";
inline constexpr char ReinitializationSceneDestination[] = "Reinitialization";

namespace Navigation {
// The lobby's config is registered under this name, and pre-navigation steps for the lobby are
// attached by it, so the two must match.
inline constexpr char Name[] = "GameLobby";
inline constexpr char SceneName[] = "Scenes/Lobby";
} // namespace Navigation

namespace Sounds {
inline constexpr char LobbySoundsAsset[] = "Sounds/BuiltInSoundsAsset";
inline constexpr char LobbyEnterEvent[] = "LobbyEnter";
inline constexpr char LobbyLeaveEvent[] = "LobbyLeave";
} // namespace Sounds

} // namespace LobbyConstants
} // namespace Features::Lobby
