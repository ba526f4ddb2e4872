/*
 * Lifts a target above its screen while rewards arrive and puts it back afterwards. OnStart
 * records where the object stands, ChangeParent leaves it with a keeper on that home and moves it,
 * and ReturnBack restores parent, position and scale. If the home ends first, the keeper takes the
 * object back.
 */
#include "game/features/common/rewardanimations/views/RewardAnimationSpotElement.h"

#include <QQuickItem>

namespace Features::RewardAnimations {

REGISTER_QML_TYPE(RewardAnimationSpotElement)
REGISTER_QML_TYPE(RewardAnimationSpotElementForLevelButton)
REGISTER_QML_TYPE(RewardAnimationLiftedKeeper)

RewardAnimationSpotElement::Home RewardAnimationSpotElement::Home::Of(const SceneObject& object)
{
    return {object.Parent(), object.Position(), object->scale()};
}

void RewardAnimationSpotElement::Home::KeepFor(const SceneObject& object) const
{
    if (!Parent)
        return;
    Ref<RewardAnimationLiftedKeeper> keeper = Parent.Get<RewardAnimationLiftedKeeper>();
    if (!keeper)
        keeper = Parent.Add<RewardAnimationLiftedKeeper>();
    // The callback holds its own copy of the home, so it does not depend on the element that made
    // it.
    keeper->Keep(object, [home = *this, object] { home.TakeBack(object); });
}

void RewardAnimationSpotElement::Home::TakeBack(const SceneObject& object) const
{
    if (!Parent)
        return object.Destroy();
    // Makes a second return harmless, which is needed because the keeper still holds its entry
    // after ReturnBack.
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

void RewardAnimationSpotElement::ChangeParent(const SceneObject& newParent)
{
    // The home is the one recorded in OnStart, not the present parent, so lifting an already
    // lifted object does not change where it returns to.
    m_Home.KeepFor(Object());
    Object().SetParent(newParent);
}

void RewardAnimationSpotElement::ReturnBack()
{
    SetGlowState(false);
    m_Home.TakeBack(Object());
}

void RewardAnimationLiftedKeeper::Keep(const SceneObject& object, std::function<void()> takeBack)
{
    // Drops dead objects and the earlier entry of this one, so repeated lifts don't pile up.
    std::erase_if(m_Lifted, [&](const auto& lifted) { return !lifted.first || lifted.first == object; });
    m_Lifted.emplace_back(object, std::move(takeBack));
}

void RewardAnimationLiftedKeeper::OnDestroy()
{
    // What is taken back now ends with the rest of the screen.
    for (const auto& [object, takeBack] : std::exchange(m_Lifted, {})) {
        if (object)
            takeBack();
    }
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
    // The button's main transform is lifted besides the element's own object, so it has a home and
    // a keeper entry of its own.
    m_MainTransformHome.KeepFor(m_ButtonMainTransform);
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
