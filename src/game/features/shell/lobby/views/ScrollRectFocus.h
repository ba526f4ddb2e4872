#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/tweens/Tween.h"

namespace Features::Lobby {

/// Makes a horizontal Flickable come to rest on one of its pages. A quick swipe turns the page.
class ScrollRectFocus : public Component {
    Q_OBJECT
    FIELD(SceneObject, scrollRect, m_ScrollRect)
    /// Children of the Flickable's content, from left to right.
    FIELD(std::vector<SceneObject>, targetObjects, m_TargetObjects)
    /// Gets the page's index as "Page".
    FIELD(Ref<Animator>, scrollBarAnimator, m_ScrollBarAnimator)
    OPTIONAL_FIELD(float, smoothTime, m_SmoothTime, 0.3f)
    FIELD(float, minSwipeDistance, m_MinSwipeDistance)
    FIELD(float, maxSwipeDuration, m_MaxSwipeDuration)
    /// Canvas units a second.
    FIELD(float, pageSwitchVelocityThreshold, m_PageSwitchVelocityThreshold)

public:
    Q_INVOKABLE void FocusOnObject(int index);

private:
    struct Swipe {
        float StartX = 0;
        double StartTime = 0;
        int StartPage = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void StartSwipe(const PointerEvent& pointer);
    Task<> EndSwipe(PointerEvent pointer);
    int PageAfter(const Swipe& swipe, float endX) const;
    int ClosestPage() const;
    bool HasPage(int index) const { return index >= 0 && index < std::ssize(m_TargetObjects); }

    std::optional<Swipe> m_Swipe;
    Tween m_Snap;
};

} // namespace Features::Lobby
