#pragma once

namespace Features::MahjongGameView::MahjongGameViewSignals {

/// Lets an overlay hold back the entrance of the board and of its interface while it covers them.
struct LevelPreLoading {
    bool IsWait = false;
};

} // namespace Features::MahjongGameView::MahjongGameViewSignals
