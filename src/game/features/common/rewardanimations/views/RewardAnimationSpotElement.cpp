#include "game/features/common/rewardanimations/views/RewardAnimationSpotElement.h"

#include <QQuickItem>

namespace Features::RewardAnimations {

REGISTER_QML_TYPE(RewardAnimationSpotElement)
REGISTER_QML_TYPE(RewardAnimationSpotElementForLevelButton)

RewardAnimationSpotElement::Home RewardAnimationSpotElement::Home::Of(const SceneObject& object)
{
    return {object.Parent(), object.Position(), object->scale()};
}

void RewardAnimationSpotElement::Home::TakeBack(const SceneObject& object) const
{
    if (!Parent)
        return object.Destroy();
    if (!object || object.Parent() == Parent)
        return;
    object.SetParent(Parent, Keep::LocalPosition);
    object.SetPosition(Position);
    object->setScale(Scale);
}

void RewardAnimationSpotElement::OnStart()
{
    SetGlowState(false);
    m_Home = Home::Of(Object());
}

void RewardAnimationSpotElement::SetGlowState(bool state)
{
    if (m_GlowElement)
        m_GlowElement.SetActive(state);
}

void RewardAnimationSpotElement::ReturnBack()
{
    SetGlowState(false);
    m_Home.TakeBack(Object());
}

void RewardAnimationSpotElementForLevelButton::OnStart()
{
    RewardAnimationSpotElement::OnStart();
    m_MainTransformHome = Home::Of(m_ButtonMainTransform);
    m_BlockingObject.SetActive(false);
}

void RewardAnimationSpotElementForLevelButton::ChangeParent(const SceneObject& newParent)
{
    m_BlockingObject.SetActive(true);
    m_ButtonMainTransform.SetParent(newParent);
    RewardAnimationSpotElement::ChangeParent(newParent);
}

void RewardAnimationSpotElementForLevelButton::ReturnBack()
{
    m_BlockingObject.SetActive(false);
    m_MainTransformHome.TakeBack(m_ButtonMainTransform);
    RewardAnimationSpotElement::ReturnBack();
}

} // namespace Features::RewardAnimations
