#pragma once

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"

namespace Features::MahjongGame {

class IMahjongService;

/// The remote value "HandOverflowAnimatonConfig".
struct MahjongHandOverflowAnimationConfig {
    /// The hand warns once it holds this much weight.
    int OverflowAnimationTilesCount = 0;

    RECORD(OverflowAnimationTilesCount)
};

/// The row of slots that picked tiles move into. Equal tiles lie side by side, and a group leaves when it
/// holds exactly its type's clear count.
class MahjongHand {
public:
    explicit MahjongHand(const IMahjongService& service) : m_MahjongService(service) {}
    MahjongHand(const MahjongHand&) = delete;

    /// The capacity, in units of weight.
    int Size = MahjongConstants::DefaultHandSize;

    /// The tile is in its slot, and groups have not been cleared yet. The flag: it came without a tap.
    Event<DominoPtr, bool> OnAddDominoToHand;
    Event<DominoList> OnFireDominoesInHand;
    Event<DominoList> OnForceFireDominoesInHand;
    /// With the old and the new index.
    Event<int, int> OnForceHandIndexUpdated;

    const DominoList& DominoesHand() const { return m_DominoesHand; }
    /// Replaces the tiles silently; nothing is cleared.
    void SetDominoesHand(DominoList tiles) { m_DominoesHand = std::move(tiles); }
    /// The groups of equal tiles, in the order of their first tiles.
    OrderedMap<DominoKeyStruct, DominoList> DominoesByTypeId() const;

    /// The sum of the tiles' weights.
    std::int64_t Weight() const;
    /// Not full.
    bool Active() const { return Weight() < Size; }
    bool CanCollect(const MahjongDomino& tile) const { return Weight() + tile.Weight <= Size; }

    /// Also finds a clone of a tile in the hand; -1 when there is none.
    int GetIndexOf(const MahjongDomino& tile) const;
    bool ContainsSimilarDomino(const MahjongDomino& tile) const;

    void AddToHand(DominoPtr tile, bool immediately);
    /// Silent.
    void RemoveFromHand(DominoPtr tile);
    /// Throws when the tile is not in the hand or the index is no slot of it.
    void UpdateDominoIndexForced(DominoPtr tile, int newIndex);
    /// Takes the tiles out, whether or not they make a group.
    void ForceFireDomino(DominoList tiles);

private:
    void FireCompleteGroups();

    const IMahjongService& m_MahjongService;
    DominoList m_DominoesHand;
};

} // namespace Features::MahjongGame
