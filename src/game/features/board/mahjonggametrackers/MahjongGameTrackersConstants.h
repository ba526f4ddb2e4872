#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameTrackers::MahjongGameTrackersConstants {

/// Up to this level every click is reported; later only the first of a sub-level.
inline constexpr int MaxLvlForAllGameActionEvents = 5;
inline constexpr auto DefaultGameModeName = "core";

inline constexpr auto GameActionEvent = "game_action";
inline constexpr auto SubLevelStartedEvent = "sublevel_started";
inline constexpr auto SubLevelCompletedEvent = "sublevel_completed";
inline constexpr auto SubLevelHandOverflowEvent = "sublevel_hand_overflow";
inline constexpr auto Level35Completed = "lvl_35_completed";
inline constexpr auto Level50Completed = "lvl_50_completed";

/// No type of the board: it stands for the tiles whose face is still hidden.
inline constexpr auto SecretTileName = "SecretTile";

/// Tile type -> its code in the tile counts.
inline const OrderedMap<std::string, std::string> UniqMechTrackerNames{{"Simple", "S"}, {"Normal", "N"}, {"Hard", "H"},
    {"SwapTile", "SW"}, {SecretTileName, "SE"}, {"BlueBombTile", "BB"}, {"YellowBombTile", "BY"}, {"RedBombTile", "BR"},
    {"BoxTile", "BT"}};

} // namespace Features::MahjongGameTrackers::MahjongGameTrackersConstants
