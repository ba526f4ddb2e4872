/*
 * Keeps the picked tiles in slot order and clears groups as they fill up. AddToHand places a tile
 * beside its equals, announces it, and then lets FireCompleteGroups take out what is complete. The
 * forced paths, ForceFireDomino and UpdateDominoIndexForced, change the same list but never look
 * for complete groups.
 */
#include "game/features/board/mahjonggame/MahjongHand.h"

#include "game/features/board/mahjonggame/IMahjongService.h"

namespace Features::MahjongGame {

OrderedMap<DominoKeyStruct, DominoList> MahjongHand::DominoesByTypeId() const
{
    OrderedMap<DominoKeyStruct, DominoList> groups;
    for (const DominoPtr& tile : m_DominoesHand)
        groups[tile->Key()].push_back(tile);
    return groups;
}

std::int64_t MahjongHand::Weight() const
{
    // Summed in 64 bits, so large tile weights can't overflow an int on the way.
    std::int64_t sum = 0;
    for (const DominoPtr& tile : m_DominoesHand)
        sum += tile->Weight;
    return sum;
}

int MahjongHand::GetIndexOf(const MahjongDomino& tile) const
{
    // The tile itself first: tiles out of one box can be alike in everything, even their place.
    auto found = std::ranges::find(m_DominoesHand, &tile, [](const DominoPtr& held) { return held.get(); });
    // No such object is held, so a tile that IsTheSameTo accepts will do.
    if (found == m_DominoesHand.end()) {
        found = std::ranges::find_if(
            m_DominoesHand, [&](const DominoPtr& held) { return MahjongGameUtils::IsTheSameTo(*held, tile); });
    }
    return found == m_DominoesHand.end() ? -1 : static_cast<int>(found - m_DominoesHand.begin());
}

bool MahjongHand::ContainsSimilarDomino(const MahjongDomino& tile) const
{
    return std::ranges::any_of(m_DominoesHand, [&](const DominoPtr& held) { return held->IsSameDominoVisual(tile); });
}

void MahjongHand::AddToHand(DominoPtr tile, bool immediately)
{
    tile->Collected = true;
    // The search runs from the back, and base() of a reverse iterator points one past the tile it
    // found: in A A B a new A goes to index 2, giving A A A B. Without a match base() would be the
    // front of the hand, so that case names the end explicitly.
    const auto lastEqual = std::find_if(m_DominoesHand.rbegin(), m_DominoesHand.rend(),
        [&](const DominoPtr& held) { return held->IsSameDominoVisual(*tile); });
    m_DominoesHand.insert(lastEqual == m_DominoesHand.rend() ? m_DominoesHand.end() : lastEqual.base(), tile);

    OnAddDominoToHand.SafeInvoke(tile, immediately);
    FireCompleteGroups();
}

void MahjongHand::RemoveFromHand(DominoPtr tile)
{
    // Compares pointers, so a mere clone of the tile stays in the hand.
    std::erase(m_DominoesHand, tile);
}

void MahjongHand::UpdateDominoIndexForced(DominoPtr tile, int newIndex)
{
    // This may find a clone, in which case the passed tile takes the clone's place in the list.
    const int oldIndex = GetIndexOf(*tile);
    if (oldIndex < 0 || newIndex < 0 || newIndex >= std::ssize(m_DominoesHand))
        throw ArgumentOutOfRangeException(Format("Can't move the hand's tile {0} to slot {1}", oldIndex, newIndex));

    m_DominoesHand.erase(m_DominoesHand.begin() + oldIndex);
    // The tile is already out, so newIndex is its slot in the finished hand: moving A to 2 in A B
    // C first leaves B C, then gives B C A.
    m_DominoesHand.insert(m_DominoesHand.begin() + newIndex, std::move(tile));
    OnForceHandIndexUpdated.SafeInvoke(oldIndex, newIndex);
}

// The list is taken by value, so a caller can pass the hand's own list without the removals
// disturbing the loop.
void MahjongHand::ForceFireDomino(DominoList tiles)
{
    for (const DominoPtr& tile : tiles)
        RemoveFromHand(tile);
    if (!tiles.empty())
        OnForceFireDominoesInHand.SafeInvoke(tiles);
}

void MahjongHand::FireCompleteGroups()
{
    DominoList fired;
    for (const auto& [key, group] : DominoesByTypeId()) {
        // The size must match exactly: with a count of 3, a group of 4 stays. A type without a
        // rule gets -1 from MahjongService, which no group size equals.
        if (std::ssize(group) == m_MahjongService.GetDominoTypeDestructionCount(key.Type))
            fired.insert(fired.end(), group.begin(), group.end());
    }
    for (const DominoPtr& tile : fired)
        RemoveFromHand(tile);
    // One event carries the tiles of all groups completed together, and by then they are out of
    // the hand.
    if (!fired.empty())
        OnFireDominoesInHand.SafeInvoke(fired);
}

} // namespace Features::MahjongGame
