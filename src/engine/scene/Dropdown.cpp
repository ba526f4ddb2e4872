#include "engine/scene/Dropdown.h"

namespace Engine {

REGISTER_QML_TYPE_AS(Dropdown, "DropdownBehaviour")

void Dropdown::AddOption(const std::string& text)
{
    m_Options.append(QString::fromStdString(text));
    emit optionsChanged();
}

void Dropdown::SetValue(int index)
{
    if (std::exchange(m_Value, index) == index)
        return;

    emit valueChanged();
    OnValueChanged.SafeInvoke(index);
}

} // namespace Engine
