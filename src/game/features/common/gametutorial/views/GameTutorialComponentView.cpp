/*
 * Waits out the configured delay, then starts a tutorial; the request carries no id, since
 * `m_TutorId` serves only the check for a passed one.
 */
#include "game/features/common/gametutorial/views/GameTutorialComponentView.h"

namespace Features::GameTutorial {

REGISTER_QML_TYPE(GameTutorialComponentView)

void GameTutorialComponentView::Construct(
    Tutorial::ITutorialSystem& tutorialSystem, Tutorial::ITutorialService& tutorialService)
{
    m_TutorialSystem = &tutorialSystem;
    m_TutorialService = &tutorialService;
}

Task<> GameTutorialComponentView::StartTutorial()
{
    co_await Wait::Seconds(m_AwaitTimeSec);
    m_TutorialSystem->StartTutorial();
}

} // namespace Features::GameTutorial
