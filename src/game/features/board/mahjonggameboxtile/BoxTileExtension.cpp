/*
 * Keeps the contents of a box tile: places, inner boxes and a queue of hidden tiles. The generator
 * sees the queue as placeholders to fill, and tiles later leave it one by one from the front. The
 * helpers walk nested boxes recursively and return pointers to the same tiles, so a change made
 * through their lists reaches the box.
 */
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"

namespace Features::MahjongGameBoxTile {

using namespace MahjongGame;

void BoxTileExtension::SetPositions(const DominoList& tiles)
{
    DominoList boxes;
    DominoList positions;
    for (const DominoPtr& tile : tiles)
        (tile->BoxTileExtension ? boxes : positions).push_back(tile);
    // Assigned only after the loop, so `tiles` may be one of these very lists.
    m_Boxes = std::move(boxes);
    m_Positions = std::move(positions);
}

void BoxTileExtension::SetDominoesCount(int count)
{
    const MahjongDomino placeholder{
        .Id = MahjongDomino::PlaceholderId,
        .Type = MahjongDominoDefaultConstants::NoneTileName,
        .Size = MahjongConstants::StandardTileSize,
        .Weight = 1,
    };
    m_Dominoes.clear();
    for (int i = 0; i < count; ++i)
        m_Dominoes.push_back(placeholder.Clone());
}

DominoPtr BoxTileExtension::TryDequeueDomino()
{
    if (m_Dominoes.empty())
        return nullptr;
    DominoPtr next = m_Dominoes.front();
    m_Dominoes.erase(m_Dominoes.begin());
    return next;
}

std::shared_ptr<BoxTileExtension> BoxTileExtension::Clone() const
{
    auto clone = std::make_shared<BoxTileExtension>();
    clone->m_Positions = CloneAll(m_Positions);
    clone->m_Boxes = CloneAll(m_Boxes);
    clone->m_Dominoes = CloneAll(m_Dominoes);
    return clone;
}

int BoxTileHelper::GetMaxLayerIdInDominoes(const DominoList& tiles)
{
    // Queued tiles aren't looked at, as they get their layer from a place when released. A tile on
    // layer 1 and a box on layer 0 with a place on layer 3 give 3.
    int highest = 0;
    for (const DominoPtr& tile : tiles) {
        highest = std::max(highest, tile->LayerId);
        if (const auto& box = tile->BoxTileExtension)
            highest =
                std::max({highest, GetMaxLayerIdInDominoes(box->Positions()), GetMaxLayerIdInDominoes(box->Boxes())});
    }
    return highest;
}

DominoList BoxTileHelper::GetQueuedDominoes(const DominoList& tiles)
{
    DominoList queued;
    for (const DominoPtr& tile : tiles) {
        if (const auto& box = tile->BoxTileExtension) {
            std::ranges::copy(box->Dominoes(), std::back_inserter(queued));
            std::ranges::move(GetQueuedDominoes(box->Boxes()), std::back_inserter(queued));
        }
    }
    return queued;
}

DominoList BoxTileHelper::GetPlayableDominoes(const DominoList& tiles)
{
    DominoList playable = tiles;
    std::erase_if(playable, [](const DominoPtr& tile) { return tile->BoxTileExtension != nullptr; });
    // For a plain tile P and a box with the queue q1, q2 whose inner box holds q3, the result is
    // P, q1, q2, q3.
    std::ranges::move(GetQueuedDominoes(tiles), std::back_inserter(playable));
    return playable;
}

} // namespace Features::MahjongGameBoxTile
