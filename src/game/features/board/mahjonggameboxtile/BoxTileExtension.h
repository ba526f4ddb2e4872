#pragma once

#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGameBoxTile {

using MahjongGame::DominoList;
using MahjongGame::DominoPtr;

/// What a box tile holds, and where it puts it.
class BoxTileExtension {
public:
    /// The places that queued tiles are put on; only their `LayerId` and `Position` count.
    const DominoList& Positions() const { return m_Positions; }
    /// Inner boxes, each with its own place.
    const DominoList& Boxes() const { return m_Boxes; }
    DominoList& Boxes() { return m_Boxes; }
    /// The queue of hidden tiles; the first comes out next.
    const DominoList& Dominoes() const { return m_Dominoes; }
    DominoList& Dominoes() { return m_Dominoes; }

    /// Replaces the places and the inner boxes: a tile with a box extension is an inner box.
    void SetPositions(const DominoList& tiles);
    /// Replaces the queue with that many unfilled tiles.
    void SetDominoesCount(int count);

    /// Null when the queue is empty.
    DominoPtr TryDequeueDomino();
    bool IsCanDequeueDomino() const { return !m_Dominoes.empty(); }
    bool IsCanDequeueBoxes() const { return !m_Boxes.empty(); }

    std::shared_ptr<BoxTileExtension> Clone() const;

    RECORD(m_Positions, m_Boxes, m_Dominoes)

private:
    DominoList m_Positions;
    DominoList m_Boxes;
    DominoList m_Dominoes;
};

namespace BoxTileHelper {

/// The highest layer of the tiles, of their boxes' places and of inner boxes; 0 for no tiles.
int GetMaxLayerIdInDominoes(const DominoList& tiles);

/// The tiles that wait in the boxes among `tiles`: each box's queue, then its inner boxes', depth first.
DominoList GetQueuedDominoes(const DominoList& tiles);

/// Every tile that the player will have to pick: those that are no boxes, then the queued ones.
DominoList GetPlayableDominoes(const DominoList& tiles);

} // namespace BoxTileHelper
} // namespace Features::MahjongGameBoxTile
