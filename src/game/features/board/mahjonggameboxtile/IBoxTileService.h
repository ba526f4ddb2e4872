#pragma once

#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGameBoxTile {

/// After every click and board update, uncovered boxes put their tiles on their free places, and empty boxes leave.
class IBoxTileService {
public:
    virtual ~IBoxTileService() = default;

    /// The box, and the tiles and inner boxes that came out of it and are on the board already.
    Event<DominoPtr, DominoList> OnNewDominoesCreated;
    /// The empty box has left the board.
    Event<DominoPtr> OnBoxDestroyed;
    Event<DominoPtr> OnTileInBoxDestroyed;

    virtual void Init() = 0;
    /// Takes those of `tiles` that wait in the box or its inner boxes out of play.
    virtual void CollectAndDestroyAllDominoesInBox(const DominoPtr& box, const DominoList& tiles) = 0;
};

} // namespace Features::MahjongGameBoxTile
