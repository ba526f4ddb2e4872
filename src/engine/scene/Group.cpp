/*
 * Setters store the group's values through one shared path, which pushes them to the item at once
 * if there is one; otherwise OnCreate does so later.
 */
#include "engine/scene/Group.h"

#include "engine/scene/Button.h"

#include <QQuickItem>

namespace Engine {

REGISTER_QML_TYPE(Group)

void Group::SetAlpha(double alpha)
{
    Set(alpha, m_IsInteractable, m_TakesPointer);
}

void Group::SetInteractable(bool isInteractable)
{
    Set(m_Alpha, isInteractable, m_TakesPointer);
}

void Group::SetTakesPointer(bool takesPointer)
{
    Set(m_Alpha, m_IsInteractable, takesPointer);
}

void Group::Set(double alpha, bool isInteractable, bool takesPointer)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Compared after clamping, so an alpha of 1.5 set over 1 alone changes nothing and emits
    // nothing.
    if (alpha == m_Alpha && isInteractable == m_IsInteractable && takesPointer == m_TakesPointer)
        return;
    m_Alpha = alpha;
    const bool wasInteractable = std::exchange(m_IsInteractable, isInteractable);
    m_TakesPointer = takesPointer;
    if (Item())
        Apply(wasInteractable);
    // Comes last, so that handlers find the item already updated.
    emit changed();
}

bool Group::AllowsInteraction(const SceneObject& object)
{
    // A null object takes no step and is allowed.
    for (SceneObject step = object; step; step = step.Parent()) {
        for (const auto& group : step.GetAll<Group>()) {
            if (!group->m_IsInteractable)
                return false;
        }
    }
    return true;
}

void Group::OnCreate()
{
    // With true passed as the former state, the buttons are refreshed only if the group already
    // refuses them.
    Apply(true);
}

void Group::Apply(bool wasInteractable)
{
    QQuickItem& item = *Item();
    item.setOpacity(m_Alpha);
    Object().SetTakesPointer(m_TakesPointer);
    if (wasInteractable == m_IsInteractable)
        return;
    // The buttons' looks follow their `interactable`.
    for (const auto& button : Object().GetAllInChildren<Button>())
        button->RefreshInteractable();
}

} // namespace Engine
