#pragma once

#include "engine/scene/Button.h"
#include "game/features/economy/shoppopup/views/ShopPopupContainers.h"

namespace Features::ShopPopup {

class ShopPopupView;

/// The button that grows a small shop into the main one. It goes when its flight ends.
class ShopPopupViewExpandElement : public Component, public IShopPopupItemMovableView {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(SceneObject, contentHolder, m_ContentHolder)
    OPTIONAL_FIELD(bool, startMovementFromTop, m_StartMovementFromTop)

public:
    Event<>& OnClick() const { return m_Button->OnClick; }

    bool StartMovementFromTop() const override { return m_StartMovementFromTop; }
    SceneObject ContentHolder() const override { return m_ContentHolder; }
    SceneObject GetSceneObject() const override { return Object(); }
    void FinishMovement() override { Destroy(); }
};

/// Flies the list's entries into place: up to the top, then down into their slots one after the other.
class ShopPopupViewExpandingAnimation : public Component {
    Q_OBJECT
    FIELD(SceneObject, movableItemsHolder, m_MovableItemsHolder)
    FIELD(ShopPopupExpandingAnimationData, animationData, m_ShopPopupExpandingAnimationData)

public:
    /// By their places in the list.
    using Movables = std::map<int, MovableRef>;

    const SceneObject& MovableItemsHolder() const { return m_MovableItemsHolder; }
    void PrepareContainers(const std::vector<ContainerRef>& containers) const;
    Task<> ExpandList(Movables itemsToMove, std::vector<MovableRef> alreadyExists, SceneObject defaultParentObj,
        std::vector<ContainerRef> containersToExpand);

private:
    void OnCreate() override { m_ShopPopupExpandingAnimationData.MovableItemsHolder = m_MovableItemsHolder; }
    /// Takes out of `items` the two that have nothing more to do.
    std::vector<Task<>> MoveToTop(
        Movables& items, const std::vector<MovableRef>& alreadyExists, const SceneObject& list) const;
};

} // namespace Features::ShopPopup
