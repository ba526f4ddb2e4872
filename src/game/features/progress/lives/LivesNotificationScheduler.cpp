/*
 * Raises the lives-used event when a level is interrupted and cancels it once the count of lives
 * equals the maximum.
 */
#include "game/features/progress/lives/LivesNotificationScheduler.h"

namespace Features::Lives {

void LivesNotificationScheduler::Init()
{
    m_Lives.OnLivesUserDataChanged.Subscribe(this, &LivesNotificationScheduler::CancelWhenFull);
    m_Levels.OnLevelInterrupted.Subscribe(this, [this] { m_Notifications.InvokeEvent(LivesUsedEvent); });
    m_Reinitialization.AddParticipant(*this);
    // Changes made before the subscription went unheard, so the counts are checked once here.
    CancelWhenFull();
}

Task<> LivesNotificationScheduler::Reinitialize(ReinitializationProgress)
{
    CancelWhenFull();
    return {};
}

void LivesNotificationScheduler::CancelWhenFull()
{
    if (m_Lives.LivesCount() == m_Lives.MaxLivesCount())
        m_Notifications.CancelEvent(LivesUsedEvent);
}

} // namespace Features::Lives
