#include "game/features/economy/shoppopup/views/ShopPopupViewAnimation.h"

#include "engine/core/Random.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

#include <QQuickItem>
#include <QRectF>

namespace Features::ShopPopup {

REGISTER_QML_TYPE(ShopPopupViewAnimation)
REGISTER_QML_TYPE(ShopPopupViewAnimationNoIdle)
REGISTER_QML_TYPE(ShopPopupViewAnimationTransitIdle)

std::vector<Ref<IShopPopupViewAnimation>> IShopPopupViewAnimation::OfChildren(const SceneObject& parent)
{
    std::vector<Ref<IShopPopupViewAnimation>> animations;
    for (const auto& child : parent.Children()) {
        if (const auto animation = child.Get<IShopPopupViewAnimation>())
            animations.push_back(animation);
    }
    return animations;
}

bool IShopPopupViewAnimation::PlayRandomIdleEffect(const SceneObject& parent)
{
    const auto animations = OfChildren(parent);
    const int start = Random::Shared().Next(static_cast<int>(animations.size()));
    return std::any_of(animations.begin() + start, animations.end(),
        [](const auto& animation) { return animation->PlayIdleEffect(false); });
}

bool ShopPopupViewAnimation::IsInSight() const
{
    QRectF rect = Object().WorldRect();
    // With what stands out of the entry, as its badges.
    rect |= Object()->mapRectToItem(&Stage::Current().Canvas(), Object()->childrenRect());
    for (SceneObject above = Object().Parent(); above; above = above.Parent()) {
        if (above->clip())
            rect &= above.WorldRect();
    }
    const Screen& screen = Screen::Current();
    return !(rect & QRectF(0, 0, screen.Width(), screen.Height())).isEmpty();
}

void ShopPopupViewAnimation::SetVisible(bool isVisible, bool skip)
{
    m_IsAlreadyVisible = isVisible;
    if (!m_Animator)
        return;
    m_Animator->SetBool(m_ShowHideFlagName, isVisible);
    if (skip)
        m_Animator->JumpToEnd(m_ShowHideFlagName);
}

bool ShopPopupViewAnimation::PlayIdleEffect(bool skip)
{
    if (!m_Animator)
        return false;
    m_Animator->SetTrigger(m_IdleEffectTriggerName);
    // An entry scrolled out of the list's view plays its effect at once to its end, which looks as it did: no one
    // would see it move, and the shop left open would be drawn again at every frame of it.
    if (skip || !IsInSight())
        m_Animator->JumpToEnd(m_IdleEffectTriggerName);
    return true;
}

} // namespace Features::ShopPopup
