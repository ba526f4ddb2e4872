/*
 * Connects the share button and the popup to their services; the popup swaps its share button for
 * the no-internet one as the connection changes.
 */
#include "game/features/player/sharelink/views/ShareLinkViews.h"

namespace Features::ShareLink {

REGISTER_QML_TYPE(ShareLinkComponent)
REGISTER_QML_TYPE(ShareLinkPopupView)
REGISTER_QML_TYPE(ShareLinkIconView)

void ShareLinkComponent::ShareText()
{
    m_Service->ShareLink();
    m_System->ShareLinkClicked(m_PopupName);
}

void ShareLinkPopupView::OnStart()
{
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    m_Connection->OnInternetConnectionStateChanged.Subscribe(this, &ShareLinkPopupView::ShowConnection);
    // The event reports changes only, so the present state has to be applied once by hand.
    ShowConnection(m_Connection->HasAccessToInternet());
}

void ShareLinkPopupView::ShowConnection(bool isOnline)
{
    m_ShareButton.SetActive(isOnline);
    m_NoInternetButton.SetActive(!isOnline);
}

} // namespace Features::ShareLink
