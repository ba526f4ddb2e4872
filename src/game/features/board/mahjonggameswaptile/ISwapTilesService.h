#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGameSwapTile {

/// A picked swap tile trades places with a random ordinary tile of the hand.
class ISwapTilesService {
public:
    virtual ~ISwapTilesService() = default;

    /// The hand's tile, or null when there is none to trade with, and the swap tile. The two have exchanged their
    /// places, but neither has left the hand or the board yet.
    Event<MahjongGame::DominoPtr, MahjongGame::DominoPtr> OnSwapTiles;

    virtual void Init() = 0;
    /// The click in progress has moved a tile out of the hand.
    virtual bool IsSwapSuccessful() const = 0;
};

} // namespace Features::MahjongGameSwapTile
