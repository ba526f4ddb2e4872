#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/tweens/Tween.h"

namespace Features::MahjongGameWinPopup {

/// One effect of one stage of a flight.
class MahjongGameWinPopupFlyObjectComponentBaseView : public Component {
    Q_OBJECT

public:
    /// `root` is the flying object.
    virtual Task<> Process(SceneObject flyContainer, SceneObject root) = 0;
    virtual void Skip(bool isSkip) { m_IsSkip = m_IsSkip || isSkip; }
    bool IsSkip() const { return m_IsSkip; }

private:
    bool m_IsSkip = false;
};

/// Takes a part along with the flying object.
class MahjongGameWinPopupFlyObjectComponentReParentToRootView : public MahjongGameWinPopupFlyObjectComponentBaseView {
    Q_OBJECT
    FIELD(SceneObject, part, m_Part)

public:
    Task<> Process(SceneObject flyContainer, SceneObject root) override;
};

class MahjongGameWinPopupFlyObjectComponentResizer : public MahjongGameWinPopupFlyObjectComponentBaseView {
    Q_OBJECT
    FIELD(float, animTime, m_AnimTime)
    FIELD(float, targetScale, m_TargetScale)
    OPTIONAL_FIELD(Ease, easeType, m_EaseType, DefaultEase)

public:
    Task<> Process(SceneObject flyContainer, SceneObject root) override;
    void Skip(bool isSkip) override;

private:
    Tween m_Tween;
};

using FlyStage = std::vector<Ref<MahjongGameWinPopupFlyObjectComponentBaseView>>;

/// Makes its object one that a fly group can fly. The effects of a stage run side by side.
class MahjongGameWinPopupFlyObjectView : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(FlyStage, afterAdded, m_AfterAddedAdditionalComponents)
    OPTIONAL_FIELD(FlyStage, beforeFly, m_BeforeFlyAdditionalComponents)
    OPTIONAL_FIELD(FlyStage, inFly, m_InFlyAdditionalComponents)
    OPTIONAL_FIELD(FlyStage, afterFly, m_AfterFlyAdditionalComponents)
    OPTIONAL_FIELD(bool, isSetAsChildToTarget, m_IsSetAsChildToTarget)
    OPTIONAL_FIELD(bool, isDestroyAfterFly, m_IsDestroyAfterFly)
    /// Names of spots, tried in order.
    FIELD(std::vector<std::string>, flySpotTargets, m_FlySpotTargets)

public:
    const std::vector<std::string>& FlySpotTargets() const { return m_FlySpotTargets; }
    void SetFlyTarget(SceneObject target) { m_FlyTarget = std::move(target); }
    void SetFlyContainerAsParent(const SceneObject& container) { Object().SetParent(container); }

    Task<> ProcessAfterAdded(SceneObject container) { return Run(m_AfterAddedAdditionalComponents, container); }
    Task<> ProcessBeforeFly(SceneObject container) { return Run(m_BeforeFlyAdditionalComponents, container); }
    void ProcessInFly(SceneObject container) { Run(m_InFlyAdditionalComponents, container); }
    Task<> ProcessAfterFly(SceneObject container);
    void Skip(bool isSkip);

private:
    Task<> Run(const FlyStage& stage, const SceneObject& container) const;

    SceneObject m_FlyTarget;
    bool m_IsSkip = false;
};

using FlyObjectViews = std::vector<Ref<MahjongGameWinPopupFlyObjectView>>;

/// Names the objects that fly when its own object is registered with a fly group.
class MahjongGameWinPopupFlyObjectContainerView : public Component {
    Q_OBJECT
    FIELD(FlyObjectViews, flyObjects, m_FlyObjects)

public:
    const FlyObjectViews& FlyObjects() const { return m_FlyObjects; }
};

} // namespace Features::MahjongGameWinPopup
