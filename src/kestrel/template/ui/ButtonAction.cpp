/*
 * Routes a click of the `Button` on the same object to the subclass's `OnButtonClick`, which in
 * `UrlButton` opens the link.
 */
#include "kestrel/template/ui/ButtonAction.h"

#include "engine/device/LinkOpener.h"
#include "engine/scene/Button.h"

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(UrlButton)

void ButtonAction::OnStart()
{
    Object().Require<Button>()->OnClick.Subscribe(this, &ButtonAction::OnButtonClick);
}

void UrlButton::OpenURL()
{
    LinkOpener::Current().Open(m_URL);
}

} // namespace Kestrel::Template::UI
