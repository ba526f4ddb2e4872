#pragma once

#include "engine/core/ParamMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/tweens/Tween.h"

namespace Features::MahjongGame {

class MahjongGameDominoButton;
using DominoButtonRef = Ref<MahjongGameDominoButton>;
using DominoButtonList = std::vector<DominoButtonRef>;

/// A named animation that a tile's face brings along.
class IDominoAnimation {
public:
    virtual ~IDominoAnimation() = default;

    Event<IDominoAnimation&, DominoButtonRef> OnStart;
    /// Follows every start, also when the face is destroyed meanwhile.
    Event<IDominoAnimation&, DominoButtonRef> OnFinish;

    virtual std::string AnimationType() const = 0;
    virtual bool InProgress() const = 0;
    virtual void Init(const DominoButtonRef& button) = 0;
    virtual Task<> Play(ParamMap parameters = {}) = 0;
    virtual void Stop() {}
};

/// Plays through the Animator of the face that it is declared in.
class AbstractDominoAnimation : public Component, public IDominoAnimation {
    Q_OBJECT

public:
    bool InProgress() const override { return m_InProgress; }
    void Init(const DominoButtonRef& button) override { m_TargetDominoButton = button; }

protected:
    /// Raises the start and fires the trigger. The finish is raised when the result goes out of scope.
    ScopeGuard<std::function<void()>> Begin(const std::string& trigger);
    void OnDestroy() override { Stop(); }

    DominoButtonRef m_TargetDominoButton;
    bool m_InProgress = false;

private:
    /// Its face's, taken at the first start.
    Ref<Animator> m_Animator;
};

/// "Fly": moves the tile inside its parent to a `QPointF` and resizes it to a `QSizeF`, both optional parameters.
class DominoFlyAnimation : public AbstractDominoAnimation {
    Q_OBJECT

public:
    std::string AnimationType() const override;
    Task<> Play(ParamMap parameters) override;
    void Stop() override;

    /// Starts a running flight anew, from where the tile is.
    void UpdateFlyTarget(const QPointF& point);

private:
    void MoveTo(const QPointF& point);
    void ShrinkTo(const QSizeF& size);
    /// As a resize would, for a tile whose shape differs in the hand.
    void StretchTo(const QSizeF& size, float seconds);

    Tween m_MoveAnim;
    Tween m_ScaleAnim;
};

/// Plays a clip of the face, such as "Win".
class DominoTriggerAnimation : public AbstractDominoAnimation {
    Q_OBJECT
    FIELD(std::string, animationName, m_AnimationName)
    FIELD(std::string, triggerName, m_TriggerName)
    OPTIONAL_FIELD(float, animationDuration, m_AnimationDuration, 0)

public:
    std::string AnimationType() const override { return m_AnimationName; }
    float AnimationDuration() const { return m_AnimationDuration; }
    Task<> Play(ParamMap parameters) override;
};

/// "Swap": flies the tile across the canvas, by a `SwapTilesAnimationData`, and leaves a fading ghost behind.
class DominoSwapAnimation : public AbstractDominoAnimation {
    Q_OBJECT

public:
    std::string AnimationType() const override;
    Task<> Play(ParamMap parameters) override;

private:
    SceneObject CreateGhost(int siblingIndex) const;
};

} // namespace Features::MahjongGame
