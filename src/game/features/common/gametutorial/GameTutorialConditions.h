/*
 * Pairs the conditions that a stage can wait for with the triggers that report what happened. The
 * types carry data only; judging them is left to the finish processors that
 * GameTutorialInitCommand registers. A new kind of condition therefore needs a processor there as
 * well.
 */
#pragma once

#include "game/features/common/gametutorial/GameTutorialTypes.h"
#include "kestrel/template/tutorial/TutorialContent.h"

/// What finishes the game's stages, and what the screens report.
namespace Features::GameTutorial {

namespace Tutorial = Kestrel::Template::Features::Tutorial;

// Holds a list of positions, whereas its trigger reports a single one.
struct GameTutorialDominoClickCondition : Tutorial::ITutorialStageFinishCondition {
    explicit GameTutorialDominoClickCondition(std::vector<GameTutorialDominoPosition> positions)
        : Positions(std::move(positions))
    {
    }
    std::vector<GameTutorialDominoPosition> Positions;
};

/// Any click finishes the stage; the positions only place the pointer.
struct GameTutorialDominoAnyClickCondition : Tutorial::TutorialStageAnyClickFinishCondition {
    explicit GameTutorialDominoAnyClickCondition(std::vector<GameTutorialDominoPosition> positions)
        : Positions(std::move(positions))
    {
    }
    std::vector<GameTutorialDominoPosition> Positions;
};

// Lists the events when the stage is built; each trigger brings one event to compare with them.
struct GameTutorialEventFinishCondition : Tutorial::ITutorialStageFinishCondition {
    explicit GameTutorialEventFinishCondition(std::vector<GameTutorialEvents> events) : GameEvents(std::move(events)) {}
    std::vector<GameTutorialEvents> GameEvents;
};

// The number is fixed when the stage is built, while the trigger's number is supplied with each
// report.
struct GameTutorialDominoesInHandCondition : Tutorial::ITutorialStageFinishCondition {
    explicit GameTutorialDominoesInHandCondition(int count) : DominoesToPass(count) {}
    int DominoesToPass;
};

// Has no data, so the type itself is all that a processor can recognise it by.
struct GameTutorialGameNotLostCondition : Tutorial::ITutorialStageFinishCondition {};

struct GameTutorialDominoClickTrigger : Tutorial::ITutorialStageFinishTrigger {
    explicit GameTutorialDominoClickTrigger(GameTutorialDominoPosition position) : Position(position) {}
    GameTutorialDominoPosition Position;
};

struct GameTutorialDominoesInHandTrigger : Tutorial::ITutorialStageFinishTrigger {
    explicit GameTutorialDominoesInHandTrigger(int count) : DominoesInHand(count) {}
    int DominoesInHand;
};

struct GameTutorialEventFinishTrigger : Tutorial::ITutorialStageFinishTrigger {
    explicit GameTutorialEventFinishTrigger(GameTutorialEvents event) : GameEvent(event) {}
    GameTutorialEvents GameEvent;
};

// Empty like its condition: sending it is the whole message.
struct GameTutorialGameNotLostTrigger : Tutorial::ITutorialStageFinishTrigger {};

} // namespace Features::GameTutorial
