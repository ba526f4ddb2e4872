/*
 * Holds the option texts and the chosen index. QML follows both through signals, while C++
 * listeners hear of the index through `OnValueChanged`.
 */
#include "engine/scene/Dropdown.h"

namespace Engine {

REGISTER_QML_TYPE_AS(Dropdown, "DropdownBehaviour")

void Dropdown::AddOption(const std::string& text)
{
    m_Options.append(QString::fromStdString(text));
    emit optionsChanged();
}

void Dropdown::ClearOptions()
{
    SetOptions({});
}

void Dropdown::SetOptions(const std::vector<std::string>& texts)
{
    // Replaces the list in place and signals once, however many texts there are.
    m_Options.clear();
    for (const std::string& text : texts)
        m_Options.append(QString::fromStdString(text));
    emit optionsChanged();
}

std::vector<std::string> Dropdown::Options() const
{
    std::vector<std::string> texts;
    for (const QString& option : m_Options)
        texts.push_back(option.toStdString());
    return texts;
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // Bindings in QML still update; only `OnValueChanged` stays silent.
    if (std::exchange(m_Value, index) != index)
        emit valueChanged();
}

void Dropdown::SetValue(int index)
{
    if (std::exchange(m_Value, index) == index)
        return;

    // QML is told first, so bindings are up to date when the listeners run.
    emit valueChanged();
    OnValueChanged.SafeInvoke(index);
}

} // namespace Engine
