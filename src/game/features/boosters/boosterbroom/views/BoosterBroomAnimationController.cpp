/*
 * Plays the sweep that clears tiles off the board and out of the hand. ShowAnimation takes over
 * the tiles' buttons, lifts them into the boosters' container and waits for the broom to finish.
 * Meanwhile the broom's two removal events call Sweep, which tells the broom where the buttons
 * stood and destroys them.
 */
#include "game/features/boosters/boosterbroom/views/BoosterBroomAnimationController.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/boosters/boosterbroom/BoosterBroomConstants.h"

namespace Features::BoosterBroom {
namespace {

using namespace BoosterBroomConstants;

constexpr float LiftSeconds = 0.3f;
constexpr double BoardLift = 20;
/// Clear of the tray: play goes on during the sweep, and the next tiles need the slots.
constexpr double HandLift = 170;

} // namespace

REGISTER_QML_TYPE(BoosterBroomAnimation)
REGISTER_QML_TYPE(BoosterBroomAnimationController)

Task<> BoosterBroomAnimation::Play()
{
    co_await Wait::Seconds(m_PlayTime);
    Object().Destroy();
}

Task<> BoosterBroomAnimationController::ShowAnimation(DominoList boardTiles, DominoList handTiles)
{
    const auto routine = RunRoutine(VisualRoutineKey);
    const DominoButtonList field = TakeBoardButtons(boardTiles);
    const DominoButtonList hand = TakeHandButtons(handTiles);
    // Runs however the coroutine ends, so buttons whose removal event never came are destroyed
    // too.
    const ScopeGuard removeTiles([&] {
        DestroyButtons(field);
        DestroyButtons(hand);
    });

    Lift(field, BoardLift);
    Lift(hand, HandLift);
    const auto broom = Instantiate(EffectKey, BoostersContainer()).Require<BoosterBroomAnimation>();
    // Subscribed before Play starts. The handlers hold copies of the reference and the list, not
    // references into this coroutine.
    broom->OnFieldTilesRemoved.Subscribe(this, [broom, field] { Sweep(*broom, field); });
    broom->OnHandTilesRemoved.Subscribe(this, [broom, hand] { Sweep(*broom, hand); });
    co_await broom->Play();
}

void BoosterBroomAnimationController::Lift(const DominoButtonList& buttons, double height)
{
    for (const DominoButtonRef& button : buttons) {
        button->Object().SetParent(BoostersContainer());
        // The height is subtracted: with a lift of 20, a button at 300 goes to 280. Its position
        // is read after the change of parent.
        Tweens::MoveY(button, button->Object().Position().y() - height, LiftSeconds).SetEase(Ease::OutBack);
    }
}

void BoosterBroomAnimationController::Sweep(BoosterBroomAnimation& broom, const DominoButtonList& buttons)
{
    // The positions must go out before the buttons are destroyed. A reference that is already
    // empty is skipped.
    for (const DominoButtonRef& button : buttons) {
        if (button)
            emit broom.tileSwept(broom.Object().FromWorld(button->Object().WorldPosition()));
    }
    DestroyButtons(buttons);
}

} // namespace Features::BoosterBroom
