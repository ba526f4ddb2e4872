/*
 * Runs the popup from opening to closing. At start it either closes at once, for want of a reward
 * or an active button, or shows the amount and starts the countdown. After that the reward
 * callback and the timer race to close it, and both go through the same guarded method.
 */
#include "game/features/collection/papercutapplicationcollectionstaradspopup/views/PaperCutApplicationStarAdsPopupViews.h"

#include "engine/scene/Button.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

REGISTER_QML_TYPE(PaperCutApplicationStarAdsPopupView)

void PaperCutApplicationStarAdsPopupView::OnStart()
{
    m_AdvertisingButton->SetPlaceId(m_AdPlace);
    m_AdvertisingButton->Object().Require<Button>()->OnClick.Subscribe(this, [this] { Show(); });
    const auto reward = m_Service->GetReward();
    if (!reward || reward->empty() || !m_AdvertisingButton->Object().IsActive()) {
        Close();
        return;
    }
    m_RewardText->SetText(AmountText(reward->front()->Amount));
    // Both values are cut to whole seconds: a time of 1000.8 and a duration of 5.9 give 1000 + 5,
    // a deadline of 1005.
    const auto now = static_cast<std::int64_t>(m_Time->GetCurrentTime());
    const auto seconds = static_cast<std::int64_t>(m_Service->PopupDuration());
    m_Timer->Elapsed.Subscribe(this, &PaperCutApplicationStarAdsPopupView::Close);
    m_Timer->SetTimer(DateTime::FromUnixSeconds(static_cast<double>(now + seconds)), true);
    m_AdvertisingButton->RefreshView();
}

Task<> PaperCutApplicationStarAdsPopupView::Show()
{
    co_await m_Ads->ShowPlace(m_AdPlace, [this](const std::string&, const RewardsList&) {
        m_Service->CollectReward();
        Close();
    });
    if (!m_Closing)
        m_AdvertisingButton->RefreshView();
}

void PaperCutApplicationStarAdsPopupView::Close()
{
    // The exchange lets only the first caller through, so the popup is closed once.
    if (std::exchange(m_Closing, true))
        return;
    m_Timer->Elapsed.Unsubscribe(this);
    ClosePopup();
}

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
