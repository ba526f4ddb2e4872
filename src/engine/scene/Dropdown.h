#pragma once

#include "engine/scene/Component.h"

#include <QStringList>

namespace Engine {

/// One choice among texts; the look is the template's. `DropdownBehaviour` in QML.
class Dropdown : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList options MEMBER m_Options NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    /// With the index, by a choice or by SetValue.
    Event<int> OnValueChanged;

    void AddOption(const std::string& text);
    /// Each tells nothing of the value, which stays where it was.
    void ClearOptions();
    void SetOptions(const std::vector<std::string>& texts);
    std::vector<std::string> Options() const;
    int OptionCount() const { return static_cast<int>(m_Options.size()); }
    /// Empty for an index out of range.
    std::string Option(int index) const { return m_Options.value(index).toStdString(); }

    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Tells the listeners of the value as it stands, as a choice of the same option would.
    void NotifyValue() { OnValueChanged.SafeInvoke(m_Value); }

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList m_Options;
    int m_Value = 0;
};

} // namespace Engine
