#pragma once

#include "game/features/common/gametutorial/views/GameTutorialFieldComponent.h"

namespace Features::GameTutorial {

/// Terminates the tutorial when the tile that it is about has gone.
class GameTutorialDominoPresenceChecker : public GameTutorialFieldUser {
    Q_OBJECT
    OPTIONAL_FIELD(float, startInterval, m_StartInterval, 0.3f)
    OPTIONAL_FIELD(float, triggerInterval, m_TriggerInterval, 0.3f)
    FIELD(GameTutorialDominoPosition, positionToCheck, m_PositionToCheck)
    OPTIONAL_FIELD(bool, checkInHand, m_CheckInHand, false)

private:
    void OnStart() override { Watch(); }
    Task<> Watch();
};

/// Finishes a "game not lost" stage as soon as the board shows with no popup over it.
class GameTutorialNotLostTriggerChecker : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(float, startInterval, m_StartInterval, 0.3f)
    OPTIONAL_FIELD(float, triggerInterval, m_TriggerInterval, 0.3f)

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem) { m_TutorialSystem = &tutorialSystem; }

private:
    void OnStart() override { Watch(); }
    Task<> Watch();

    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
};

} // namespace Features::GameTutorial
