/*
 * Answers whether a level can be started, with infinite lives counting as enough, and on a refusal
 * shows the popup before returning false.
 */
#include "game/features/progress/lives/LivesPreNavigation.h"

#include "game/features/progress/lives/LivesConstants.h"

namespace Features::Lives {

using namespace Kestrel::Platform::PopupManager;

Task<bool> LivesPreNavigation::Process(Kestrel::Platform::Navigator::NavigateStatePtr)
{
    const bool canStart = m_Lives.CanStartLevel();
    if (!canStart)
        m_Popups.ShowPopup(LivesConstants::LivesPopup, ShowParams::On(PopupLayers::Game));
    return TaskFromResult(canStart);
}

} // namespace Features::Lives
