/*
 * Two polling loops that start with their components: one ends the tutorial once its tile can no
 * longer be found, the other repeats a stage trigger until it stops failing.
 */
#include "game/features/common/gametutorial/views/GameTutorialCheckers.h"

namespace Features::GameTutorial {

REGISTER_QML_TYPE(GameTutorialDominoPresenceChecker)
REGISTER_QML_TYPE(GameTutorialNotLostTriggerChecker)

Task<> GameTutorialDominoPresenceChecker::Watch()
{
    co_await Wait::Seconds(m_StartInterval);
    // With `m_CheckInHand` a picked tile still counts as present.
    while (FindDomino(m_PositionToCheck, m_CheckInHand))
        co_await Wait::Seconds(m_TriggerInterval);
    TutorialSystem().TerminateTutorial();
}

Task<> GameTutorialNotLostTriggerChecker::Watch()
{
    using enum Tutorial::TutorialStageTriggerReaction;
    co_await Wait::Seconds(m_StartInterval);
    while (m_TutorialSystem->TriggerStageFinish(GameTutorialGameNotLostTrigger()) == Failed)
        co_await Wait::Seconds(m_TriggerInterval);
}

} // namespace Features::GameTutorial
