#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/tweens/Tween.h"

namespace Game::UI {

enum class CustomLayoutGroupItemRebuildTypes { None, Immediately, Animated };

/// Rows that lay out invisible anchors, so that the real items are free to fly to their places.
///
///     Item {
///         id: shelf
///         CustomLayoutGroup { rowGroups: [top, bottom]; visibleContainer: shelf; maxInRow: 3 }
///         Column { Row { id: top }  Row { id: bottom } }
///     }
class CustomLayoutGroup : public Component {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, rowGroups, m_RowGroups)
    FIELD(SceneObject, visibleContainer, m_VisibleContainer)
    FIELD(int, maxInRow, m_MaxInRow)
    OPTIONAL_FIELD(float, flyAnimTime, m_FlyAnimTime, 0.3f)

public:
    using RebuildType = CustomLayoutGroupItemRebuildTypes;

    /// `rowCount` is the index of a row; any other number means the first row with room. Without one, nothing happens.
    void AddNewItem(const SceneObject& rect, RebuildType rebuildType, int rowCount);
    /// Empty when every row is full.
    SceneObject AddAnchor(const SceneObject& rect, int rowCount);
    SceneObject TryGetRowGroup(int rowCount) const;
    static SceneObject CreateAnchor(const SceneObject& row, const SceneObject& rect);

    void UpdateItemRebuildType(const SceneObject& rect, RebuildType rebuildType);
    /// Moves every item to its anchor. An item's own type counts unless it is None.
    void Rebuild(RebuildType rebuildType);
    /// Destroys the item too.
    void RemoveItem(const SceneObject& rect);

private:
    struct Item {
        SceneObject Real;
        SceneObject Anchor;
        RebuildType OwnType = RebuildType::None;
        Tween Tweener = {};

        void SetRebuildType(RebuildType rebuildType) { OwnType = rebuildType; }
        void ProcessRebuild(RebuildType rebuildType, float flyAnimTime);
        void RebuildByType(RebuildType rebuildType, float flyAnimTime);
    };

    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Item>::iterator Find(const SceneObject& rect);

    std::vector<Item> m_Items;
};

} // namespace Game::UI
