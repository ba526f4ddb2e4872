#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Animator.h"

namespace Features::GoldDominoesChest {

/// The slot of one gold tile.
class GoldDominoesChestProgressBarItemView : public Component {
    Q_OBJECT
    FIELD(SceneObject, activeState, m_ActiveState)

public:
    /// A trail is on its way here, or has landed.
    bool IsReserved = false;
    bool IsInAnimating = false;

    /// A slot that a trail is flying to stays empty until it lands.
    void SetPassed(bool isPassed);

private:
    void OnCreate() override { m_ActiveState.SetActive(false); }
};

/// The mark of a bag, at the slot that opens it.
class GoldDominoesChestBagView : public Component {
    Q_OBJECT
    FIELD(std::string, bagName, m_BagName)
    FIELD(SceneObject, passIcon, m_PassIcon)
    /// Shown until the bag is reached.
    OPTIONAL_FIELD(SceneObject, smallImage, m_BagSmallImage)
    /// The gold tiles that it needs; 0 when it is not configured.
    Q_PROPERTY(int passCount MEMBER m_PassCount NOTIFY passCountChanged)

public:
    const std::string& BagName() const { return m_BagName; }

    void Init(int passCount);
    bool TryPass(int currentCount);
    void SetActive(bool isActive) { Show(isActive, isActive); }

signals:
    void passCountChanged();

private:
    void OnCreate() override { Show(true, false); }
    void Show(bool smallImage, bool passIcon);

    int m_PassCount = 0;
};

/// The bar's layout for levels with exactly `goldTilesCount` gold tiles.
class GoldDominoesChestProgressBarItemsContainer : public Component {
    Q_OBJECT
    FIELD(int, goldTilesCount, m_GoldTilesCount)
    FIELD(Ref<GoldDominoesChestBagView>, smallBag, m_SmallBag)
    FIELD(Ref<GoldDominoesChestBagView>, bigBag, m_BigBag)

public:
    using Slot = Ref<GoldDominoesChestProgressBarItemView>;

    int GoldTilesCount() const { return m_GoldTilesCount; }
    GoldDominoesChestBagView& SmallBag() const { return *m_SmallBag; }
    GoldDominoesChestBagView& BigBag() const { return *m_BigBag; }
    /// From left to right.
    std::vector<Slot> Items() const { return Object().GetAllInChildren<GoldDominoesChestProgressBarItemView>(); }
};

/// On the trail that flies from a counted tile to the bar.
class GoldDominoesChestFlyAnimator : public Component {
    Q_OBJECT
    FIELD(float, animationTime, m_AnimationTime)
    FIELD(Ref<Animator>, animator, m_Animator)

public:
    Event<Ref<GoldDominoesChestFlyAnimator>> OnAnimationEnded;

    Task<> PlayAnim();
};

} // namespace Features::GoldDominoesChest
