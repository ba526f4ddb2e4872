/*
 * Turns a press or drag into a whole number: Follow maps the pointer's place to a value, which
 * SetValue clamps and announces only if it changed.
 */
#include "engine/scene/Slider.h"

#include <cmath>

namespace Engine {

REGISTER_QML_TYPE_AS(Slider, "SliderBehaviour")

void Slider::SetValue(int value)
{
    // The maximum must be set first: while it is 0, any value becomes 0.
    value = std::clamp(value, 0, m_Maximum);
    if (std::exchange(m_Value, value) == value)
        return;
    emit valueChanged();
    OnValueChanged.SafeInvoke(value);
}

void Slider::SetMaximum(int maximum)
{
    maximum = std::max(maximum, 0);
    if (std::exchange(m_Maximum, maximum) != maximum)
        emit maximumChanged();
    // Bindings hear of this, OnValueChanged does not: 8 under a new maximum of 5 becomes 5.
    if (m_Value > m_Maximum) {
        m_Value = m_Maximum;
        emit valueChanged();
    }
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    m_IsDragging = true;
    Follow(event);
    Input::Current().Moved.Subscribe(this, [this](const PointerEvent& moved) {
        if (m_IsDragging)
            Follow(moved);
    });
}

void Slider::OnPointerUp(const PointerEvent& event)
{
    if (m_IsDragging)
        Follow(event);
    m_IsDragging = false;
    Input::Current().Moved.Unsubscribe(this);
}

void Slider::Follow(const PointerEvent& event)
{
    const double width = Object().Size().width();
    if (width <= 0)
        return;
    // At 50 of a width of 200, the share is 0.25, and a maximum of 10 gives 2.5, rounded to 3.
    const double share = std::clamp(Object().FromWorld({event.X, event.Y}).x() / width, 0.0, 1.0);
    SetValue(static_cast<int>(std::lround(share * m_Maximum)));
}

} // namespace Engine
