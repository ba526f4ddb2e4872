/*
 * Pairs each item with an anchor: the anchor takes a place in a row, while the item hangs under a
 * shared container and is sent to the anchor's world position. Adding an item only makes the pair;
 * `Rebuild` must follow to move it. A row is switched on when it receives an anchor and off once a
 * removal leaves it without any.
 */
#include "game/ui/CustomLayoutGroup.h"

#include "engine/scene/tweens/Tweens.h"

namespace Game::UI {

REGISTER_QML_TYPE(CustomLayoutGroup)

namespace {

/// An anchor that has been removed stays in its row until the frame ends.
std::ptrdiff_t AnchorCount(const SceneObject& row)
{
    return std::ranges::count(row.Children(), false, &SceneObject::IsDestroyed);
}

} // namespace

void CustomLayoutGroup::OnCreate()
{
    for (const SceneObject& row : m_RowGroups)
        row.SetActive(false);
}

void CustomLayoutGroup::OnDestroy()
{
    // The list is emptied before the first tween is killed, so code that runs during a kill finds
    // no items here.
    for (const Item& item : std::exchange(m_Items, {}))
        item.Tweener.Kill();
}

void CustomLayoutGroup::AddNewItem(const SceneObject& rect, RebuildType rebuildType, int rowCount)
{
    const SceneObject anchor = AddAnchor(rect, rowCount);
    if (!anchor)
        return;
    rect.SetParent(m_VisibleContainer);
    m_Items.push_back({rect, anchor, rebuildType});
}

SceneObject CustomLayoutGroup::AddAnchor(const SceneObject& rect, int rowCount)
{
    const SceneObject row = TryGetRowGroup(rowCount);
    if (!row)
        return {};
    row.SetActive(true);
    return CreateAnchor(row, rect);
}

SceneObject CustomLayoutGroup::TryGetRowGroup(int rowCount) const
{
    // A valid index wins even if that row is full: with three rows, 2 gives the last one
    // regardless of `m_MaxInRow`, while -1 or 3 starts the search for room.
    if (rowCount >= 0 && rowCount < std::ssize(m_RowGroups))
        return m_RowGroups[static_cast<std::size_t>(rowCount)];
    const auto row =
        std::ranges::find_if(m_RowGroups, [this](const SceneObject& each) { return AnchorCount(each) < m_MaxInRow; });
    return row == m_RowGroups.end() ? SceneObject() : *row;
}

SceneObject CustomLayoutGroup::CreateAnchor(const SceneObject& row, const SceneObject& rect)
{
    const SceneObject anchor = SceneObject::Create(rect.Name(), row);
    anchor.SetSize(rect.Size());
    return anchor;
}

void CustomLayoutGroup::UpdateItemRebuildType(const SceneObject& rect, RebuildType rebuildType)
{
    if (const auto item = Find(rect); item != m_Items.end())
        item->SetRebuildType(rebuildType);
}

void CustomLayoutGroup::Rebuild(RebuildType rebuildType)
{
    // Anchors added in this frame have no place yet.
    Object().RebuildLayout();
    for (Item& item : m_Items) {
        // A pair that has lost its item or its anchor is skipped, as there is nothing to move or
        // nowhere to go.
        if (item.Real && item.Anchor)
            item.ProcessRebuild(rebuildType, m_FlyAnimTime);
    }
}

void CustomLayoutGroup::RemoveItem(const SceneObject& rect)
{
    const auto item = Find(rect);
    if (item == m_Items.end())
        return;
    // Copied out first, because the erase below invalidates `item`.
    const SceneObject anchor = item->Anchor;
    item->Real.Destroy();
    m_Items.erase(item);
    // The anchor stays a child of its row until the frame ends, so it is switched off at once.
    if (anchor)
        anchor.SetActive(false);
    anchor.Destroy();

    for (const SceneObject& row : m_RowGroups) {
        if (AnchorCount(row) == 0)
            row.SetActive(false);
    }
}

std::vector<CustomLayoutGroup::Item>::iterator CustomLayoutGroup::Find(const SceneObject& rect)
{
    return std::ranges::find_if(m_Items, [&](const Item& item) { return item.Real.Item() == rect.Item(); });
}

void CustomLayoutGroup::Item::ProcessRebuild(RebuildType rebuildType, float flyAnimTime)
{
    RebuildByType(OwnType == RebuildType::None ? rebuildType : OwnType, flyAnimTime);
}

void CustomLayoutGroup::Item::RebuildByType(RebuildType rebuildType, float flyAnimTime)
{
    switch (rebuildType) {
    case RebuildType::None:
    // None arrives here only when both the item and the call leave the type open, and then acts as
    // Immediately. The tween is killed first, or a flight still under way would carry the item off
    // again.
    case RebuildType::Immediately: Tweener.Kill(); return Real.SetWorldPosition(Anchor.WorldPosition());
    case RebuildType::Animated:
        Tweener.Kill();
        Tweener = Tweens::MoveWorld(Real, Anchor.WorldPosition(), flyAnimTime);
        return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw ArgumentOutOfRangeException("rebuildType");
}

} // namespace Game::UI
