/*
 * Fires the animator's trigger, waits for the popup's duration in seconds, then closes the popup.
 */
#include "game/features/economy/noadspopup/views/NoAdsPopupView.h"

namespace Features::NoAdsPopup {

REGISTER_QML_TYPE(NoAdsPopupView)

Task<> NoAdsPopupView::ShowForAWhile()
{
    m_Animator->SetTrigger("AdUnavailable");
    co_await Wait::Seconds(m_PopupDuration);
    ClosePopup();
}

} // namespace Features::NoAdsPopup
