#pragma once

#include "engine/scene/Component.h"

namespace Kestrel::Template::Debugging {

class EnableDebugConsoleTriggerComponent : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void EnableTrigger();
};

/// For trying links out: a click on the button beside it opens what has been typed into `inputField`.
class OpenUrlFromInputFieldComponent : public Component {
    Q_OBJECT
    FIELD(SceneObject, inputField, m_InputField)

private:
    void OnCreate() override;
};

} // namespace Kestrel::Template::Debugging
