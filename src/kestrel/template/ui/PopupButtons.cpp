/*
 * Opens popups by name, and closes the one found among the parents of the button's object, so a
 * close button needs no name of its own.
 */
#include "kestrel/template/ui/PopupButtons.h"

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(ShowPopupButton)
REGISTER_QML_TYPE(ClosePopupButton)

void ShowPopupButton::ShowPopup()
{
    m_PopupManager->ShowPopup(m_PopupName, m_ShowParams, FindParentPopup());
}

void ClosePopupButton::OnClosePopupButtonClick()
{
    if (const auto popup = Object().GetInParents<Platform::PopupManager::IPopupView>())
        m_PopupManager->ClosePopup(popup->Name());
}

} // namespace Kestrel::Template::UI
