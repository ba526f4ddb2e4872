/*
 * Decides when a tutorial stage is over. Each class pairs one condition type, set up with the
 * stage, with one trigger type sent at run time; the base passes both in already cast, and
 * FinishedIf turns the outcome of the test into a result. Three of them compare the trigger with
 * the condition, while the last looks at the state of the app.
 */
#pragma once

#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/common/gametutorial/GameTutorialConditions.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/tutorial/TutorialProcessors.h"

#include <algorithm>

namespace Features::GameTutorial {

class GameTutorialDominoClickProcessor
    : public Tutorial::GenericTutorialStageFinishProcessor<GameTutorialDominoClickCondition,
          GameTutorialDominoClickTrigger> {
    // One listed position is enough; an empty list never finishes the stage.
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const GameTutorialDominoClickCondition& condition,
        const GameTutorialDominoClickTrigger& trigger) override
    {
        return FinishedIf(std::ranges::count(condition.Positions, trigger.Position) > 0);
    }
};

class GameTutorialEventFinishProcessor
    : public Tutorial::GenericTutorialStageFinishProcessor<GameTutorialEventFinishCondition,
          GameTutorialEventFinishTrigger> {
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const GameTutorialEventFinishCondition& condition,
        const GameTutorialEventFinishTrigger& trigger) override
    {
        return FinishedIf(std::ranges::count(condition.GameEvents, trigger.GameEvent) > 0);
    }
};

class GameTutorialDominoesInHandProcessor
    : public Tutorial::GenericTutorialStageFinishProcessor<GameTutorialDominoesInHandCondition,
          GameTutorialDominoesInHandTrigger> {
    // At least, not exactly: with 3 to pass, a hand of 3 or 5 finishes the stage and 2 does not.
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const GameTutorialDominoesInHandCondition& condition,
        const GameTutorialDominoesInHandTrigger& trigger) override
    {
        return FinishedIf(trigger.DominoesInHand >= condition.DominoesToPass);
    }
};

class GameTutorialGameNotLostProcessor
    : public Tutorial::GenericTutorialStageFinishProcessor<GameTutorialGameNotLostCondition,
          GameTutorialGameNotLostTrigger> {
public:
    GameTutorialGameNotLostProcessor(Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::PopupManager::IPopupManager& popupManager)
        : m_Navigator(navigator), m_PopupManager(popupManager)
    {
    }

private:
    // Reads nothing from the condition or the trigger. The trigger only says that it is time to
    // look: the stage ends when the navigator is on the board and no popup is open.
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const GameTutorialGameNotLostCondition&,
        const GameTutorialGameNotLostTrigger&) override
    {
        const bool isOnBoard =
            m_Navigator.CurrentState()->Name() == MahjongGameView::MahjongGameViewConstants::NavigationName;
        return FinishedIf(isOnBoard && !m_PopupManager.HasPopups());
    }

    // Held by reference, so both services must outlive the processor.
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Platform::PopupManager::IPopupManager& m_PopupManager;
};

} // namespace Features::GameTutorial
