#include "game/features/events/adsdailyprogress/views/AdsDailyProgressIconView.h"

#include "game/utils/TimeFormatTools.h"

#include <cmath>

namespace Features::AdsDailyProgress {

REGISTER_QML_TYPE(AdsDailyProgressIconView)

Task<> AdsDailyProgressIconView::InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData)
{
    co_await InitializeAttachedViews(std::move(viewData));
    m_Service->OnProgressUpdated.Subscribe(this, &AdsDailyProgressIconView::Refresh);
    m_Service->OnChestClaimed.Subscribe(this, &AdsDailyProgressIconView::Refresh);
    m_Service->OnRestart.Subscribe(this, &AdsDailyProgressIconView::Refresh);
    Refresh();
    KeepTimeUpdated();
}

void AdsDailyProgressIconView::Refresh()
{
    const int available = m_Service->GetAvailableChestsCount();
    m_ChestCount.SetActive(available > 0);
    m_ChestCountText->SetText(available > 0 ? std::to_string(available) : std::string());
    m_Shadow.SetActive(m_Service->IsAllChestClaimed());
}

Task<> AdsDailyProgressIconView::KeepTimeUpdated()
{
    // Ends with the icon, which owns this flow.
    for (;;) {
        // Read at whole seconds, to the nearest one: in step with the other countdowns on screen.
        m_TimerText->SetText(Tools::View::TimeFormatTools::ToTimeString(std::round(m_Service->GetTimeLeftToReset())));
        co_await Wait::NextWholeSecond();
    }
}

} // namespace Features::AdsDailyProgress
