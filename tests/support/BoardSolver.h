#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"

namespace Testing {

struct BoardPlan {
    /// Tiles of the board, in the order to pick them. None of these picks fills the hand.
    Features::MahjongGame::DominoList Picks;
    /// False: the search found no win, and the picks lead only to its last match.
    bool ClearsBoard = false;
};

/// Searches for a way to clear the board as it stands, with the hand as it is. It sees covered and boxed
/// tiles but does not foresee swaps, so plan again whenever a pick has changed anything else.
/// `widest` is how many positions it may follow at once. Tiles that `reachable` refuses, such as those out of view on
/// a board taller than the screen, count as covered.
BoardPlan SolveBoard(Features::MahjongGame::IMahjongService& rules, std::size_t widest = 4096,
    const std::function<bool(const Features::MahjongGame::DominoPtr&)>& reachable = {});

} // namespace Testing
