/*
 * Turns pointer events into a pressed state and clicks, for QML through signals and for C++
 * through `OnClick`. Every change of the pressed state goes through `SetPressed`.
 */
#include "engine/scene/Button.h"

#include "engine/scene/Group.h"

namespace Engine {

REGISTER_QML_TYPE_AS(Button, "ButtonBehaviour")
REGISTER_QML_TYPE(ClickBlocker)

bool Button::IsInteractable() const
{
    // Without an item there is no group to ask, so the button's own switch decides.
    return m_IsInteractable && (!Item() || Group::AllowsInteraction(Object()));
}

void Button::RefreshInteractable()
{
    // A press under way is dropped, whichever way the group's answer changed.
    SetPressed(false);
    emit interactableChanged();
}

void Button::SetInteractable(bool isInteractable)
{
    if (m_IsInteractable == isInteractable)
        return;
    m_IsInteractable = isInteractable;
    SetPressed(false);
    emit interactableChanged();
}

void Button::Click()
{
    emit clicked();
    OnClick.SafeInvoke();
}

void Button::OnPointerDown(const PointerEvent&)
{
    SetPressed(IsInteractable());
}

void Button::OnPointerExit(const PointerEvent&)
{
    SetPressed(false);
}

void Button::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    // Asked again, as the button may have been switched off since the press began.
    if (IsInteractable())
        Click();
}

void Button::SetPressed(bool isPressed)
{
    if (std::exchange(m_IsPressed, isPressed) != isPressed)
        emit pressedChanged();
}

SceneObject ClickBlocker::Create(std::string_view name, const SceneObject& parent)
{
    const SceneObject blocker = SceneObject::Create(name, parent);
    blocker.FillParent();
    blocker.Add<ClickBlocker>();
    return blocker;
}

} // namespace Engine
