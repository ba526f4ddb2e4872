/*
 * Two small debugging components for QML: one switches on the console's trigger, the other opens
 * the address typed into a field.
 */
#include "kestrel/template/debugging/views/DebuggingComponents.h"

#include "engine/console/IDebugService.h"
#include "engine/device/LinkOpener.h"
#include "engine/scene/Button.h"

#include <QQuickItem>

namespace Kestrel::Template::Debugging {

REGISTER_QML_TYPE(EnableDebugConsoleTriggerComponent)
REGISTER_QML_TYPE(OpenUrlFromInputFieldComponent)

void EnableDebugConsoleTriggerComponent::EnableTrigger()
{
    Object().GetContainer().Resolve<IDebugService>().SetTriggerEnabled(true);
}

void OpenUrlFromInputFieldComponent::OnCreate()
{
    // The text is read at each click, so later edits count. The same object must have a Button,
    // and the input field must be set by then.
    Object().Require<Button>()->OnClick.Subscribe(
        this, [this] { LinkOpener::Current().Open(m_InputField->property("text").toString().toStdString()); });
}

} // namespace Kestrel::Template::Debugging
