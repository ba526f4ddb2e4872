/*
 * Turns the popup's three buttons into one answer to the service, sent with the stars chosen so
 * far, and then closes the popup.
 */
#include "game/features/player/rateus/views/RateUsPopupView.h"

namespace Features::RateUs {

REGISTER_QML_TYPE(RateUsPopupView)

void RateUsPopupView::SetStars(int count)
{
    m_Stars = std::clamp(count, 0, 5);
    m_Animator->SetInteger("Stars", m_Stars);
    emit starsChanged();
}

bool RateUsPopupView::Answer(RateUsPopupActionType action)
{
    // The flag is shared by all three buttons and set before the service is called, so a second
    // tap does nothing.
    if (std::exchange(m_Answered, true))
        return false;
    m_Service->ApplyUsersRateUsAction(action, m_Stars);
    return true;
}

void RateUsPopupView::RateUs()
{
    if (!Answer(RateUsPopupActionType::Rate))
        return;
    m_RateUs->Open();
    ClosePopup();
}

void RateUsPopupView::TellUs()
{
    if (!Answer(RateUsPopupActionType::Support))
        return;
    m_Support->OpenSupport();
    ClosePopup();
}

void RateUsPopupView::Later()
{
    if (Answer(RateUsPopupActionType::Later))
        ClosePopup();
}

} // namespace Features::RateUs
