/*
 * Strings and timing that the swap service, the tutorial keys and the view have to agree on.
 */
#pragma once

namespace Features::MahjongGameSwapTile::SwapTilesConstants {

inline constexpr char SwapTileName[] = "SwapTile";
inline constexpr float HandPauseDuration = 0.5f;
// The view's Fly passes a SwapTilesAnimationData under this key.
inline constexpr char AnimationParamsName[] = "SwapAnimationParams";

namespace DominoAnimations {
inline constexpr char Swap[] = "Swap";
inline constexpr char Ghost[] = "Ghost";
} // namespace DominoAnimations

} // namespace Features::MahjongGameSwapTile::SwapTilesConstants
