/*
 * Drives tutorials through the running game by looking at the current stage, tapping what it wants
 * and letting frames pass. Both entry points treat the blocker on the screen as the sign that taps
 * would be lost, and act only once it is gone. They share one limit of patience, after which they
 * fail with a text that names the stage.
 */
#include "support/TutorialPlay.h"

#include "engine/scene/Pointer.h"
#include "engine/scene/Stage.h"
#include "game/features/common/gametutorial/GameTutorialConditions.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "support/BoardPlay.h"

#include <QQuickItem>

namespace Testing {
namespace {

using namespace Features::GameTutorial;
using namespace Kestrel::Template::Features::Tutorial;

bool TakesTaps(GameDriver& game)
{
    return !game.Sees("tutorial_blocker");
}

/// The first button or tile that the stage has left within reach.
SceneObject OfferedTarget()
{
    QQuickItem& canvas = Stage::Current().Canvas();
    for (const auto& handler : SceneObject(&canvas).GetAllInChildren<IPointerHandler>(Inactive::Skip)) {
        const auto component = handler.As<Component>();
        // A click blocker handles pointers too, so without this it could be picked as the target.
        if (!component || component->inherits("Engine::ClickBlocker"))
            continue;
        const auto tile = handler.As<Features::MahjongGame::MahjongGameDominoButton>();
        const SceneObject& object = component->Object();
        // A locked tile is passed over, while a button that is no tile needs only the second test:
        // the topmost item at its centre must be itself, or the tap would land on what covers it.
        if ((!tile || tile->Model()->Unlocked)
            && HitTest(canvas, canvas.mapToScene(object.WorldPosition())) == object.Item())
            return object;
    }
    return {};
}

} // namespace

void UntilTutorialStage(GameDriver& game, std::string_view tutorialId, std::string_view stageId)
{
    const auto& system = game.Resolve<ITutorialSystem>();
    game.Until(
        [&] {
            // HasTutorial comes first, as the level and the stage are dereferenced only when it
            // holds.
            return system.HasTutorial() && system.GetCurrentLevel()->Id() == tutorialId
                && system.GetCurrentStage()->Id() == stageId && TakesTaps(game);
        },
        StageDriver::Patience, Format("the stage {0} of the tutorial {1}", stageId, tutorialId));
}

bool FollowTutorial(GameDriver& game)
{
    constexpr double StepSeconds = 0.25;
    const auto& system = game.Resolve<ITutorialSystem>();
    bool hasFollowed = false;
    TutorialStagePtr stage;
    double spent = 0;

    while (system.HasTutorial()) {
        // Patience is counted for each stage, so a long tutorial may take longer than the limit as
        // long as its stages keep changing.
        if (std::exchange(stage, system.GetCurrentStage()) != stage)
            spent = 0;
        if (spent > StageDriver::Patience)
            throw DriveException(Format("Can't get past the stage {0} of the tutorial {1}. On screen:\n{2}",
                stage->Id(), system.GetCurrentLevel()->Id(), game.Tree()));

        const ITutorialStageFinishCondition& condition = stage->FinishCondition();
        // While the blocker is up the pass only waits, and that time counts against the stage's
        // patience too.
        if (TakesTaps(game)) {
            if (const auto* click = condition.Cast<GameTutorialDominoClickCondition>()) {
                // Each pass taps the first position alone, so the list must not be empty.
                const auto [layer, position] = click->Positions.front();
                TapTile(game, TileAt(game, position.x, position.y, layer));
            } else if (stage->AllowClicksThrough()) {
                // The stage leaves the board to the player. If it is the first one met, no pass
                // has been completed and the result is false.
                break;
            } else if (const SceneObject target = OfferedTarget()) {
                // Without a target, as while something is still moving in, the pass just waits and
                // looks again.
                game.Tap(target);
            }
        }
        game.Wait(StepSeconds);
        spent += StepSeconds;
        // A pass that only waited counts as well.
        hasFollowed = true;
    }
    return hasFollowed;
}

} // namespace Testing
