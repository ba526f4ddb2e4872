/*
 * A click goes through SetOn, which raises OnValueChanged after the state is stored;
 * SetOnWithoutNotify still emits isOnChanged, so bindings follow either way.
 */
#include "engine/scene/Toggle.h"

namespace Engine {

REGISTER_QML_TYPE_AS(Toggle, "ToggleBehaviour")

Toggle::Toggle()
{
    connect(this, &Button::clicked, this, [this] { SetOn(!m_IsOn); });
}

void Toggle::SetOn(bool isOn)
{
    if (m_IsOn == isOn)
        return;
    SetOnWithoutNotify(isOn);
    OnValueChanged.SafeInvoke(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    if (std::exchange(m_IsOn, isOn) != isOn)
        emit isOnChanged();
}

} // namespace Engine
