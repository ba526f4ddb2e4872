#include "engine/scene/InputField.h"

#include <QQuickItem>

namespace Engine {

REGISTER_QML_TYPE_AS(InputField, "InputFieldBehaviour")

void InputField::OnCreate()
{
    QObject::connect(m_Input.Item(), SIGNAL(textChanged()), this, SLOT(TextChanged()));
    QObject::connect(m_Input.Item(), SIGNAL(editingFinished()), this, SLOT(EditingFinished()));
}

// A field deleted while it has the focus loses it as its item goes, and Qt then ends the edit of an item half gone.
void InputField::OnDestroy()
{
    if (QQuickItem* input = m_Input.Item())
        QObject::disconnect(input, nullptr, this, nullptr);
}

std::string InputField::Text() const
{
    return m_Input->property("text").toString().toStdString();
}

void InputField::SetText(const std::string& text)
{
    m_Input->setProperty("text", QString::fromStdString(text));
}

void InputField::SetTextWithoutNotify(const std::string& text)
{
    m_IsSilent = true;
    const ScopeGuard loud([this] { m_IsSilent = false; });
    SetText(text);
}

bool InputField::HasFocus() const
{
    return m_Input->hasActiveFocus();
}

void InputField::TextChanged()
{
    if (!m_IsSilent)
        OnValueChanged.SafeInvoke(Text());
}

void InputField::EditingFinished()
{
    OnEndEdit.SafeInvoke(Text());
}

} // namespace Engine
