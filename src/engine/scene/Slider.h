#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace Engine {

/// A whole number from 0 to its maximum, set by pressing or dragging along the object's width. `SliderBehaviour` in
/// QML; the look is the template's.
class Slider : public Component, public IPointerHandler {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(int maximum READ Maximum WRITE SetMaximum NOTIFY maximumChanged)

public:
    /// With the value, by a drag or by SetValue.
    Event<int> OnValueChanged;

    int Value() const { return m_Value; }
    void SetValue(int value);
    int Maximum() const { return m_Maximum; }
    /// Keeps the value within it, silently.
    void SetMaximum(int maximum);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

signals:
    void valueChanged();
    void maximumChanged();

private:
    void Follow(const PointerEvent& event);

    int m_Value = 0;
    int m_Maximum = 0;
    bool m_IsDragging = false;
};

} // namespace Engine
