/*
 * Follows the popup announced by `DailyWeeklyOpened` from its opening until it is being disposed,
 * so the tutorial can wait for it to be shown.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTutorialSystem.h"

namespace Features::DailyWeeklyChallenge {

using Kestrel::Platform::PopupManager::PopupPtr;
using Kestrel::Platform::PopupManager::PopupState;

void DailyWeeklyChallengeTutorialSystem::Init()
{
    m_System.DailyWeeklyOpened.Subscribe(this, [this](PopupPtr popup, const std::string&) { Follow(popup); });
}

Task<> DailyWeeklyChallengeTutorialSystem::Follow(PopupPtr popup)
{
    m_Popup = popup;
    // Ends at once for a null popup, and also when a newer popup takes its place.
    co_await Wait::While(
        [this, popup] { return m_Popup == popup && popup && popup->CurrentState() < PopupState::Disposing; });
    // Only the popup still followed is cleared; a newer one belongs to its own `Follow`.
    if (m_Popup == popup)
        m_Popup.reset();
}

Task<> DailyWeeklyChallengeTutorialSystem::WaitWhileChallengePopupShown()
{
    const PopupPtr popup = m_Popup;
    if (!popup)
        co_return;
    // Relies on `PopupState` being ordered: states below `ViewShown` count as not shown yet.
    co_await Wait::While([this, popup] { return m_Popup == popup && popup->CurrentState() < PopupState::ViewShown; });
}

} // namespace Features::DailyWeeklyChallenge
