#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Animator.h"

namespace Features::RewardAnimations {

/// A target that glows and is lifted above the screen while rewards arrive.
class IRewardAnimationSpotElement {
public:
    virtual ~IRewardAnimationSpotElement() = default;

    virtual bool IsAlive() const = 0;
    virtual void SetGlowState(bool state) = 0;
    virtual void ChangeParent(const SceneObject& newParent) = 0;
    virtual void ReturnBack() = 0;
};

/// Lifting drops an item's anchors, so put this on an unanchored item inside a placed one.
class RewardAnimationSpotElement : public Component, public IRewardAnimationSpotElement {
    Q_OBJECT
    OPTIONAL_FIELD(SceneObject, glowElement, m_GlowElement)

public:
    bool IsAlive() const override { return !Object().IsDestroyed(); }
    void SetGlowState(bool state) override;
    void ChangeParent(const SceneObject& newParent) override { Object().SetParent(newParent); }
    void ReturnBack() override;

protected:
    /// Where an object stood before it was lifted.
    struct Home {
        SceneObject Parent;
        QPointF Position;
        double Scale = 1;

        static Home Of(const SceneObject& object);
        /// Destroys the object when its home has gone.
        void TakeBack(const SceneObject& object) const;
    };

    void OnStart() override;

private:
    Home m_Home;
};

class RewardAnimationSpotElementForLevelButton : public RewardAnimationSpotElement {
    Q_OBJECT
    /// Takes the triggers "GlowStart" and "GlowFinish".
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, buttonMainTransform, m_ButtonMainTransform)
    FIELD(SceneObject, blockingObject, m_BlockingObject)

public:
    void SetGlowState(bool state) override { m_Animator->SetTrigger(state ? "GlowStart" : "GlowFinish"); }
    void ChangeParent(const SceneObject& newParent) override;
    void ReturnBack() override;

private:
    void OnStart() override;

    Home m_MainTransformHome;
};

} // namespace Features::RewardAnimations
