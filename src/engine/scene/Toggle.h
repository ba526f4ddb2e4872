#pragma once

#include "engine/scene/Button.h"

namespace Engine {

/// A button that flips between on and off. `ToggleBehaviour` in QML.
class Toggle : public Button {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)

public:
    Toggle();

    /// By a click or by SetOn.
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

signals:
    void isOnChanged();

private:
    bool m_IsOn = false;
};

} // namespace Engine
