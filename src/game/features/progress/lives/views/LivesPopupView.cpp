#include "game/features/progress/lives/views/LivesPopupView.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::Lives {

REGISTER_QML_TYPE(LivesPopupView)

void LivesPopupView::Construct(
    ILivesService& lives, Kestrel::Platform::AppTime::IAppTimeService& time, ShopPopup::IShopPopupSystem& shop)
{
    m_Lives = &lives;
    m_Time = &time;
    m_Shop = &shop;
}

Task<> LivesPopupView::InitAsync(ParamMap)
{
    // A life that returns, a refill or infinite lives bought in the shop over the popup show at once.
    m_Lives->OnLivesUserDataChanged.Subscribe(this, &LivesPopupView::UpdateView);
    KeepUpdated();
    return {};
}

void LivesPopupView::PurchaseLives()
{
    if (m_Lives->PurchaseLives())
        UpdateView();
    else
        m_Shop->ShowPopup("lives", PopupName());
}

Task<> LivesPopupView::KeepUpdated()
{
    // Its times are whole seconds, so they change at the frame time's whole seconds, in the same frames as the
    // lives' counter and the other countdowns, and the popup rests in between.
    for (;;) {
        UpdateView();
        co_await Wait::NextWholeSecond();
    }
}

void LivesPopupView::UpdateView()
{
    const bool isInfinite = m_Lives->HasInfinityLives();
    const bool isFull = m_Lives->LivesCount() >= m_Lives->MaxLivesCount();
    m_PurchaseScreen.SetActive(!isInfinite && !isFull);
    m_FullScreen.SetActive(!isInfinite && isFull);
    m_InfinityScreen.SetActive(isInfinite);

    m_PurchasePriceLabel->SetText(AmountText(m_Lives->GetRefillCoinsPrice()));
    if (isInfinite) {
        const TimeSpan left = TimeUntil(m_Lives->TimeWhenInfinityLivesEnd());
        m_InfinityLifeTimeLeft->SetText(Format("{1:00}:{00:mm}:{00:ss}", left, std::floor(left.TotalHours())));
    } else {
        m_NextLifeTimeLeft->SetText(Format("{00:hh}:{00:mm}:{00:ss}", TimeUntil(m_Lives->SmallestTimeToNewLife())));
    }

    const std::string count = ProgressText(m_Lives->LivesCount(), m_Lives->MaxLivesCount());
    m_PurchaseCurrentLives->SetText(count);
    m_FullLivesCount->SetText(count);
}

TimeSpan LivesPopupView::TimeUntil(double timestamp) const
{
    return TimeSpan::FromSeconds(std::max(std::trunc(timestamp) - std::trunc(m_Time->GetCurrentTime()), 0.0));
}

} // namespace Features::Lives
