/*
 * Holds the secret tile's type name, its reveal timings in seconds and the priority of its map
 * postprocessor.
 */
#pragma once

namespace Features::MahjongGameSecretTile::SecretTilesConstants {

inline constexpr char SecretTileName[] = "SecretTile";
inline constexpr float MagnetDelayBeforeReveal = 0.2f;
inline constexpr float RevealDuration = 1.2f;
inline constexpr int SecretTileGenerationPriority = 100;

} // namespace Features::MahjongGameSecretTile::SecretTilesConstants
