/*
 * Keeps a saved counter for each event on offer, so that a win popup showing is followed by a
 * configured number of wins without one.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerSystem.h"

namespace Features::GameEventsManager {

void GameEventsManagerSystem::Init()
{
    m_Service.OnEventAvailabilityUpdated.Subscribe(this, &GameEventsManagerSystem::OnAvailabilityUpdated);
}

bool GameEventsManagerSystem::IsCanBeShownInWinPopup(const std::string& eventId)
{
    int* skips = m_Model.EventsWinPopupSkipsCounts.TryGet(eventId);
    if (!skips)
        return true;

    // With a skip count of 2 the counter runs 0, 2, 1, 0, so four wins answer yes, no, no, yes.
    const bool isShown = *skips <= 0;
    *skips = isShown ? m_Configs.WinSequenceSkipCount() : *skips - 1;
    m_Model.Save();
    return isShown;
}

void GameEventsManagerSystem::OnAvailabilityUpdated(const std::string& eventId, bool isAvailable)
{
    auto& skips = m_Model.EventsWinPopupSkipsCounts;
    // A repeated announcement, as after a restart, must not cut short the skips still due.
    if (isAvailable && skips.contains(eventId))
        return;

    if (isAvailable)
        skips[eventId] = 0;
    else
        skips.erase(eventId);
    m_Views.RefreshViews();
    m_Model.Save();
}

} // namespace Features::GameEventsManager
