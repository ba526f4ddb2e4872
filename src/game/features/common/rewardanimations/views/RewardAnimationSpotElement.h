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
    void ChangeParent(const SceneObject& newParent) override;
    void ReturnBack() override;

protected:
    /// Where an object stood before it was lifted.
    struct Home {
        SceneObject Parent;
        QPointF Position;
        double Scale = 1;

        static Home Of(const SceneObject& object);
        /// Until the object is back, its home takes it back as it ends, so that it goes with its screen.
        void KeepFor(const SceneObject& object) const;
        /// Destroys the object when its home has gone.
        void TakeBack(const SceneObject& object) const;
    };

    void OnStart() override;

private:
    Home m_Home;
};

/// Stands on the home of lifted objects and takes them back as the home ends: a lifted object that outlived its screen
/// would run the bindings of the screen's deleted file.
class RewardAnimationLiftedKeeper : public Component {
    Q_OBJECT

public:
    void Keep(const SceneObject& object, std::function<void()> takeBack);

private:
    void OnDestroy() override;

    std::vector<std::pair<SceneObject, std::function<void()>>> m_Lifted;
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
