#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBoxTile {

namespace BoxTileConstants {
inline constexpr char TileType[] = "BoxTile";
/// The footprint that must be free for something to come out onto a place.
inline constexpr Vector2Int PlaceSize{2, 2};
} // namespace BoxTileConstants

namespace BoxTileViewConstants {
inline constexpr float AfterSpawnFlyTime = 0.25f;
inline constexpr float OpenBoxTime = 0.5f;
inline constexpr float NexDominoAwaitTime = 0.1f;
} // namespace BoxTileViewConstants

} // namespace Features::MahjongGameBoxTile
