#include "game/features/economy/shoppopup/views/ShopPopupViewAnimation.h"

#include "engine/core/Random.h"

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
    if (skip)
        m_Animator->JumpToEnd(m_IdleEffectTriggerName);
    return true;
}

} // namespace Features::ShopPopup
