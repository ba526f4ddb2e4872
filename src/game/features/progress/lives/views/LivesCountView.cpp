/*
 * Shows the lives counter and redraws it whenever the service reports a change. Navigation is
 * followed separately: when the lobby has finished loading after a level and a life was lost
 * moments ago, the broken heart plays. The countdowns are handed a target time and are set again
 * only by a redraw.
 */
#include "game/features/progress/lives/views/LivesCountView.h"

#include "game/features/progress/lives/LivesConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"
#include "kestrel/platform/apptime/AppTimeUtils.h"

namespace Features::Lives {
namespace {

using namespace Kestrel::Platform::Navigator;

DateTime ToUtcTime(double timestamp)
{
    return Kestrel::Platform::AppTime::AppTimeUtils::TimestampToUtcTime(static_cast<std::int64_t>(timestamp));
}

} // namespace

REGISTER_QML_TYPE(LivesCountView)

void LivesCountView::Construct(
    ILivesService& lives, INavigator& navigator, Kestrel::Platform::AppTime::IAppTimeService& time)
{
    m_Lives = &lives;
    m_Navigator = &navigator;
    m_Time = &time;
}

void LivesCountView::OnStart()
{
    m_Lives->OnLivesUserDataChanged.Subscribe(this, &LivesCountView::UpdateView);
    UpdateView();
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, &LivesCountView::OnNavigationProgress);
}

// Infinite lives take precedence over a full count, so one of the three panels is active at a
// time. The count may exceed a lowered maximum, hence the comparison with >=. A next-life time of
// 0 leaves the countdown's target as it was.
void LivesCountView::UpdateView()
{
    const bool isInfinite = m_Lives->HasInfinityLives();
    const bool isFull = m_Lives->LivesCount() >= m_Lives->MaxLivesCount();
    m_LeftLabel->SetText(ToText(m_Lives->LivesCount()));
    m_TimerButtonPanel.SetActive(!isInfinite && !isFull);
    m_FullPanel.SetActive(!isInfinite && isFull);
    m_InfinityObject.SetActive(isInfinite);

    if (isInfinite)
        m_ViewInfTimer->SetTimer(ToUtcTime(m_Lives->TimeWhenInfinityLivesEnd()), true);
    else if (m_Lives->SmallestTimeToNewLife() > 0)
        m_ViewTimer->SetTimer(ToUtcTime(m_Lives->SmallestTimeToNewLife()), true);
}

void LivesCountView::OnNavigationProgress(const INavigateState& state, NavigateProgress progress)
{
    const auto reason = state.Params().Find<Lobby::EnterToLobbyReason>(LivesConstants::EnterLobbyReasonName);
    if (progress != NavigateProgress::NavigationLoaderCompleted || ToText(reason) != LivesConstants::EnterLobbyReason
        || !WasLifeJustLost())
        return;
    // Switching it off first makes the animation play again even if the heart is still active from
    // an earlier loss.
    m_BrokenHeart.SetActive(false);
    m_BrokenHeart.SetActive(true);
}

bool LivesCountView::WasLifeJustLost() const
{
    constexpr std::int64_t Hour = 3600;
    constexpr int RecentSeconds = 30;
    // Under infinite lives a defeat books nothing.
    if (m_Lives->LifeLooseTime() == 0)
        return false;

    // Compares the cooldown with the time left until the last booked life. With a cooldown of 360
    // and one life missing, 340 seconds left means it was lost 20 seconds ago, which is recent,
    // while 320 left means 40, which is not.
    const auto untilRestored = static_cast<std::int64_t>(m_Lives->LifeLooseTime() - m_Time->GetCurrentTime());
    return m_Lives->LivesCooldownSeconds() - (untilRestored % Hour + Hour) % Hour < RecentSeconds;
}

} // namespace Features::Lives
