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
    /// Empty for an index out of range.
    std::string Option(int index) const { return m_Options.value(index).toStdString(); }

    int Value() const { return m_Value; }
    void SetValue(int index);

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList m_Options;
    int m_Value = 0;
};

} // namespace Engine
