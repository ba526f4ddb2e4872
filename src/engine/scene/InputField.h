#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The text of a text input, with its changes and the end of an edit. `InputFieldBehaviour` in QML, which the kit's
/// `TextField` holds as `field`.
class InputField : public Component {
    Q_OBJECT
    FIELD(SceneObject, input, m_Input)

public:
    /// With the text, at every change: typed or set.
    Event<std::string> OnValueChanged;
    /// With the text, when the player leaves the field or presses Enter.
    Event<std::string> OnEndEdit;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool HasFocus() const;

private slots:
    void TextChanged();
    void EditingFinished();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_IsSilent = false;
};

} // namespace Engine
