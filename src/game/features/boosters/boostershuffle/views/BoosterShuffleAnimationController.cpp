/*
 * Animates a shuffle in two halves, one for each event of the service. Before the tiles move, the
 * buttons are grouped by their current layer. Afterwards the groups set off one by one to the
 * places their tiles now have, while the effect plays alongside. The grouping cannot wait for the
 * second event, because the layer is read from the button's model and would then be the new one.
 */
#include "game/features/boosters/boostershuffle/views/BoosterShuffleAnimationController.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/boosters/boostershuffle/BoosterShuffleConstants.h"

namespace Features::BoosterShuffle {
namespace {

using namespace BoosterShuffleConstants;

constexpr float MoveSeconds = 0.6f;
constexpr float LayerDelaySeconds = 0.075f;
// Shorter than the move, so the fade that starts with it is over before the button lands.
constexpr float AvailabilityFadeSeconds = 0.54f;

} // namespace

REGISTER_QML_TYPE(BoosterShuffleAnimation)
REGISTER_QML_TYPE(DominoShuffleAnimation)
REGISTER_QML_TYPE(BoosterShuffleAnimationController)

void BoosterShuffleAnimationController::Construct(Logger logger, IBoosterShuffleService& service)
{
    m_Logger = std::move(logger);
    m_Service = &service;
}

void BoosterShuffleAnimationController::OnStart()
{
    m_Service->OnBeforeShuffle.Subscribe(this, &BoosterShuffleAnimationController::CaptureButtons);
    m_Service->OnAfterShuffle.Subscribe(this, &BoosterShuffleAnimationController::AfterShuffle);
}

void BoosterShuffleAnimationController::CaptureButtons()
{
    m_CurrentAnimGroup.clear();
    for (const DominoButtonRef& button : DominoButtonList(Zone().DominoButtons())) {
        // Such as a tile that an undo is still flying back.
        Tweens::Complete(button);
        m_CurrentAnimGroup[button->Model()->LayerId].push_back(button);
    }
}

Task<> BoosterShuffleAnimationController::AfterShuffle()
{
    Board().SetIsBusy(true);
    // Frees the board on any way out of the coroutine, also when one of the two animations throws.
    const ScopeGuard idle([this] { Board().SetIsBusy(false); });
    co_await WhenAll(AnimateBoard(std::exchange(m_CurrentAnimGroup, {})), PlayEffect());
}

Task<> BoosterShuffleAnimationController::AnimateBoard(ButtonsByLayer groups)
{
    const auto routine = RunRoutine(VisualRoutineKey);

    std::vector<Tween> moves;
    for (const auto& [layer, buttons] : groups) {
        // The first layer waits too: the third group sets off no sooner than 3 * 0.075 = 0.225 s
        // after the start.
        co_await Wait::Seconds(LayerDelaySeconds);
        for (const DominoButtonRef& button : buttons) {
            // A button may have been destroyed during the waits.
            if (button && !button->Object().IsDestroyed())
                moves.push_back(MoveToNewPlace(button));
        }
    }
    // Without any moves the condition is false at once, so an empty board is not held up.
    co_await Wait::While([&moves] { return std::ranges::any_of(moves, &Tween::IsActive); });

    for (const auto& [layer, buttons] : groups)
        Zone().UpdateSiblingIndexesAtLayer(layer);
}

Tween BoosterShuffleAnimationController::MoveToNewPlace(const DominoButtonRef& button)
{
    for (const auto& animation : button->Object().GetAllInChildren<DominoShuffleAnimation>())
        animation->PlayShuffle();
    // Comes before the target is worked out, which is in the coordinates of the button's parent.
    Zone().SetParentOfDominoButton(button);

    const SceneObject layer = button->Object().Parent();
    const SceneObject cell = Zone().TryGetDominoParent(*button->Model());
    // The origin of the tile's cell, converted to the layer's coordinates. The offset is added
    // once per layer: a tile on layer 2 lands two offsets away from this corner.
    const QPointF corner = cell ? layer.FromWorld(cell.ToWorld({})) : QPointF();
    return Tweens::Move(button, corner + Zone().OffsetSize() * button->Model()->LayerId, MoveSeconds)
        .SetEase(Ease::InOutQuart)
        .OnStart(this, [button] { button->UpdateAvailabilityViewAnimated(AvailabilityFadeSeconds); })
        .OnComplete(this, [button] { button->UpdateDomino(button->Model()); });
}

Task<> BoosterShuffleAnimationController::PlayEffect()
{
    if (const auto effect = TakeEffect(EffectKey, m_Logger, "Failed to load ShuffleBooster"))
        co_await effect->Play();
}

} // namespace Features::BoosterShuffle
