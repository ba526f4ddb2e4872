#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/Input.h"
#include "engine/scene/animation/Animator.h"
#include "game/features/economy/shoppopup/views/IShopPopupItemView.h"

namespace Features::ShopPopup {

enum class ForcedSiblingIndexType { First, Last, Free };

/// A row that holds the entries that share a container key.
class ShopPopupItemsContainer : public Component, public IShopPopupItemMovableView {
    Q_OBJECT
    OPTIONAL_FIELD(
        ForcedSiblingIndexType, forcedSiblingIndexType, m_ForcedSiblingIndexType, ForcedSiblingIndexType::Free)
    FIELD(std::string, containerName, m_ContainerName)
    FIELD(SceneObject, container, m_Container)
    OPTIONAL_FIELD(SceneObject, contentHolder, m_ContentHolder)
    OPTIONAL_FIELD(bool, startMovementFromTop, m_StartMovementFromTop)

public:
    bool StartMovementFromTop() const override { return m_StartMovementFromTop; }
    SceneObject ContentHolder() const override { return m_ContentHolder; }
    SceneObject GetSceneObject() const override { return Object(); }
    const std::string& ContainerName() const { return m_ContainerName; }
    /// The parent of its entries.
    const SceneObject& SpawnTransform() const { return m_Container; }
    void UpdateSiblingIndex() const;

    /// A set-up has created all its entries.
    virtual void MadeFilled() {}
    /// The entry is to become a row of the list at the next `MadeFilled`.
    virtual void ExtractItem(const IShopPopupItemView&, int /*siblingIndex*/) {}

    // Its entries' part in the list's fly-in. Flights are returned while they still run.
    virtual void SetParentOfItems(const SceneObject&) {}
    virtual std::vector<Task<>> MoveItemsToTop(const ShopPopupExpandingAnimationData&) { return {}; }
    virtual void RemoveItems(const std::vector<ItemViewRef>&) {}
    virtual Task<std::vector<Task<>>> MoveItemsToPositions(ShopPopupExpandingAnimationData) { co_return {}; }

protected:
    /// The entries under `SpawnTransform`, in their order.
    std::vector<ItemViewRef> SpawnedItems() const;
};

using ContainerRef = Ref<ShopPopupItemsContainer>;

/// A grid.
class ShopPopupSmallPositionsContainer : public ShopPopupItemsContainer {
    Q_OBJECT
    OPTIONAL_FIELD(int, columnsCount, m_ColumnsCount, 3)

public:
    void MadeFilled() override;
    void SetParentOfItems(const SceneObject& parent) override;
    std::vector<Task<>> MoveItemsToTop(const ShopPopupExpandingAnimationData& data) override;
    void RemoveItems(const std::vector<ItemViewRef>& itemsToRemove) override;
    Task<std::vector<Task<>>> MoveItemsToPositions(ShopPopupExpandingAnimationData data) override;

private:
    std::vector<ItemViewRef> m_ItemsViews;
    std::vector<ItemViewRef> m_LastAddedItems;
};

/// Reports a quick sideways stroke that began on its object, whoever took the press.
class ShopPopupGraphicSwipeTracker : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, blockRaycasts, m_BlockRaycasts)
    OPTIONAL_FIELD(float, minDistanceThreshold, m_MinDistanceThreshold, 2.f)
    OPTIONAL_FIELD(float, maxTimeThreshold, m_MaxTimeThreshold, 0.5f)

public:
    /// x is -1 for a stroke to the left and 1 for one to the right.
    Event<Vector2> OnSwipe;

private:
    void OnStart() override;
    void OnPressed(const PointerEvent& event);
    void OnReleased(const PointerEvent& event);

    std::optional<float> m_StartX;
    double m_StartSwapTime = 0;
};

class ShopPopupSliderDotView : public Component {
    Q_OBJECT
    FIELD(SceneObject, activeObj, m_ActiveObj)

public:
    void Activate(bool active) const { m_ActiveObj.SetActive(active); }
};

/// Shows one entry at a time and turns by a swipe, by its arrows or by itself.
class ShopPopupSliderContainer : public ShopPopupItemsContainer {
    Q_OBJECT
    FIELD(Ref<ShopPopupGraphicSwipeTracker>, swipeTracker, m_ShopPopupGraphicSwipeTracker)
    /// Takes "Next", "Prev" and "Hide". "Next" ends with the next holder in view, "Prev" with the current one.
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, currentItemHolder, m_CurrentItemHolder)
    FIELD(SceneObject, nextItemHolder, m_NextItemHolder)
    FIELD(SceneObject, dotsHolder, m_DotsHolder)
    FIELD(SceneObject, offerSliderContainer, m_OfferSliderContainer)
    FIELD(SceneTemplate, dotPrefab, m_ShopPopupSliderDotViewPrefab)

public:
    void Construct(SignalBus& signalBus, IShopPopupService& shop);

    void MadeFilled() override;
    void ExtractItem(const IShopPopupItemView& item, int siblingIndex) override;
    void Destroy() override { m_Animator->SetTrigger("Hide"); }

    Q_INVOKABLE void Next() { Scroll({-1, 0}); }
    Q_INVOKABLE void Prev() { Scroll({1, 0}); }

private:
    struct Page {
        ItemViewRef View;
        Ref<ShopPopupSliderDotView> Dot;
    };

    void OnStart() override;
    Task<> AutoScroll();
    void Scroll(Vector2 direction);
    void ExtractRecordedItems();
    void RebuildPages();

    SignalBus* m_SignalBus = nullptr;
    std::vector<Page> m_Pages;
    OrderedMap<std::string, int> m_ItemsToExtract;
    std::size_t m_CurrentItemIndex = 0;
    float m_AutoScrollDelay = 0;
    float m_TimeToAutoscroll = 0;
    bool m_IsPaused = false;
};

} // namespace Features::ShopPopup
