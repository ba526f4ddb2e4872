#pragma once

namespace Features::MahjongGameView::MahjongGameViewConstants {

inline constexpr char NavigationName[] = "GameView";
inline constexpr char SceneName[] = "Scenes/MahjongGame";
inline constexpr char GameLoader[] = "Loaders/GameLoader";
/// Carries a ready-made level, a `LevelServiceLoadMapsResult`, to play in place of the player's own.
inline constexpr char EnterToGameCustomLoadMapsResultParam[] = "EnterNavigationParams";

/// How far above the middle of the board a tile starts its entrance.
inline constexpr int StartAnimationPosition = 1500;
/// Shared out over the tiles of an entrance.
inline constexpr float ShowingDelayTime = 0.7f;
inline constexpr float AfterShowingDelayTimeShort = 0.1f;
inline constexpr float AfterShowingDelayTimeLong = 0.2f;
/// The fall of one tile.
inline constexpr float AnimationTime = 0.2f;

namespace Sounds {
inline constexpr char SoundsAsset[] = "Sounds/MahjongGameSoundsAsset";
inline constexpr char GameEnterEvent[] = "GameEnter";
inline constexpr char GameLeaveEvent[] = "GameLeave";
} // namespace Sounds

} // namespace Features::MahjongGameView::MahjongGameViewConstants
