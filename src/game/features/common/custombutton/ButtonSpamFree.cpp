/*
 * Drops clicks that come too fast, in two ways. One button compares the clock with a deadline
 * shared by pointer clicks and calls from code; the other component listens to a button and holds
 * a flag until a timed wait ends.
 */
#include "game/features/common/custombutton/ButtonSpamFree.h"

namespace Features::CustomButton {

REGISTER_QML_TYPE(ButtonSpamFree)
REGISTER_QML_TYPE(ButtonWithoutMultiClick)

void ButtonSpamFree::OnPointerClick(const PointerEvent& event)
{
    if (TryBlock())
        Button::OnPointerClick(event);
}

void ButtonSpamFree::InvokeSelfWithoutVisuals()
{
    if (TryBlock())
        Click();
}

bool ButtonSpamFree::TryBlock()
{
    // With 0.5 seconds, a click at 10.0 blocks until 10.5; one at 10.3 is dropped without moving
    // the deadline, and one at 10.5 passes.
    if (Time::Now() < m_BlockedUntil)
        return false;
    m_BlockedUntil = Time::Now() + m_PreventClickTime;
    return true;
}

void ButtonWithoutMultiClick::OnStart()
{
    m_Button->OnClick.Subscribe(this, &ButtonWithoutMultiClick::ButtonClick);
}

Task<> ButtonWithoutMultiClick::ButtonClick()
{
    if (std::exchange(m_ClickBlocker, true))
        co_return;
    // Lowers the flag however the coroutine ends, even if a listener throws.
    const ScopeGuard unblock([this] { m_ClickBlocker = false; });
    emit clicked();
    ClickEvent.SafeInvoke();
    co_await Wait::Seconds(m_TimeClickBlocker);
}

} // namespace Features::CustomButton
