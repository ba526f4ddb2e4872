#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggametrackers/MahjongGameTrackersRecords.h"

namespace Features::MahjongGameTrackers {

/// The whole sets of each type on the board and in the hand.
MahjongGameTrackerTilesCount CountSets(MahjongGame::IMahjongService& board);

/// The board's tiles by size, and by type together with `hand`.
MahjongGameTrackerTilesCount CountTiles(const MahjongGame::DominoList& board, const MahjongGame::DominoList& hand = {});

} // namespace Features::MahjongGameTrackers
