/*
 * Turns the popup's signals into analytics calls: each page update sends an opened event, and each
 * of two buttons sends a click event.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionAnalyticsView.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionAnalyticsView)

void MahjongGameInterruptionAnalyticsView::OnCreate()
{
    using namespace MahjongGameInterruptionPopupConstants::Info;

    m_Popup = Object().Get<IMahjongGameInterruptionPopup>();
    // Without a popup on the object nothing is subscribed, so the report methods can rely on
    // having one.
    if (!m_Popup)
        return;
    m_Popup->OnPopupUpdated.Subscribe(this, &MahjongGameInterruptionAnalyticsView::ReportPage);
    m_Popup->OnContinueClicked.Subscribe(this, [this] { ReportButton(ContinueButtonName); });
    m_Popup->OnPlayOnClicked.Subscribe(this, [this] { ReportButton(PlayOnButtonName); });
}

void MahjongGameInterruptionAnalyticsView::ReportPage()
{
    // Refreshed for every page before its event is sent, since the price or the ad offer may
    // differ from the page before.
    m_Analytics->SetCurrentInterruptionPopupData(m_Popup->GameMode(), m_Popup->UniqId(), m_Popup->Reason(),
        m_Popup->ProgressLvl(), m_Popup->ContinuePrice(), m_Popup->ContinueByAds());
    m_Analytics->SendPopupOpenedEvent(m_Popup->StageNum(), m_Popup->CurrentMsg());
}

void MahjongGameInterruptionAnalyticsView::ReportButton(const std::string& name)
{
    // Relies on the data set by the last page report.
    m_Analytics->SendButtonClickEvent(name, m_Popup->StageNum(), m_Popup->CurrentMsg());
}

} // namespace Features::MahjongGameInterruptionPopup
