/*
 * Brings the buttons in line with the tiles that an undo has put back. As those are new objects,
 * the existing buttons are first matched to equal tiles, separately for the hand and the board.
 * What is left over is treated as having changed sides: the tile gets a new button that starts
 * from the old one's position, and the old one is destroyed. Flights back to the board are
 * remembered, so that the next tap or a newly loaded map can finish them at once.
 */
#include "game/features/boosters/boosterundo/views/BoosterUndoAnimationController.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/boosters/boosterundo/BoosterUndoConstants.h"

#include <ranges>

namespace Features::BoosterUndo {
namespace {

using namespace BoosterUndoConstants;
using namespace MahjongGame;

/// A tile that traded places with another comes back with a new place, so its old button is told which it is.
void CrossRebind(const DominoButtonList& buttons, const DominoList& tiles)
{
    // From then on the button's model has the tile's layer and position, the two values by which
    // SourceOf finds it.
    if (!buttons.empty() && !tiles.empty())
        buttons.front()->UpdateDomino(tiles.front());
}

/// The button that showed the tile on the other side; empty when there is none.
DominoButtonRef SourceOf(const MahjongDomino& tile, const DominoButtonList& buttons)
{
    // Searched from the back: if several buttons share the place, the last one is taken.
    for (const DominoButtonRef& button : buttons | std::views::reverse) {
        if (button->Model()->LayerId == tile.LayerId && button->Model()->Position == tile.Position)
            return button;
    }
    return {};
}

} // namespace

REGISTER_QML_TYPE(BoosterUndoAnimation)
REGISTER_QML_TYPE(BoosterUndoAnimationController)

void BoosterUndoAnimationController::Construct(Logger logger, IBoosterUndoService& service)
{
    m_Logger = std::move(logger);
    m_Service = &service;
}

void BoosterUndoAnimationController::OnCreate()
{
    m_Service->OnAfterUndo.Subscribe(this, &BoosterUndoAnimationController::AfterUndo);
    // A flying tile must be back in its layer before it can be picked again or the layer goes.
    Board().OnBeforeClick.Subscribe(this, &BoosterUndoAnimationController::FinishFlights);
    Board().OnMapLoaded.Subscribe(this, &BoosterUndoAnimationController::FinishFlights);
}

Task<> BoosterUndoAnimationController::AfterUndo()
{
    if (const auto delay = Object().Get<IBoosterUndoAnimationDelay>())
        co_await delay->Delay();
    // Not awaited, so the views need not wait for the effect to end.
    PlayEffect();
    ReconcileViews();
}

Task<> BoosterUndoAnimationController::PlayEffect()
{
    const auto routine = RunRoutine(VisualRoutineKey);
    if (const auto effect = TakeEffect(EffectKey, m_Logger, "Failed to load UndoBooster"))
        co_await effect->Play();
}

// Takes the buttons by value, since a matched one is erased and so cannot serve a second tile.
// With buttons for tiles 1, 2 and 3 and a list of tiles 2 and 4, tile 2 gets its button, tile 4 is
// left without one, and buttons 1 and 3 are left without a tile.
auto BoosterUndoAnimationController::Rebind(DominoButtonList buttons, const DominoList& tiles) -> Mismatch
{
    DominoList tilesWithoutButton;
    for (const DominoPtr& tile : tiles) {
        const auto found = std::ranges::find_if(
            buttons, [&](const auto& button) { return MahjongGameUtils::IsTheSameTo(*button->Model(), *tile); });
        if (found == buttons.end()) {
            tilesWithoutButton.push_back(tile);
        } else {
            (*found)->UpdateDomino(tile);
            buttons.erase(found);
        }
    }
    return {std::move(tilesWithoutButton), std::move(buttons)};
}

void BoosterUndoAnimationController::ReconcileViews()
{
    DominoButtonList handButtons = Hand().DominoesInHand();
    // Buttons already being cleared are kept out; otherwise they would be matched to tiles or
    // removed as leftovers.
    std::erase_if(handButtons, [this](const DominoButtonRef& button) { return Hand().IsBeingCleared(button); });
    const Mismatch hand = Rebind(std::move(handButtons), Board().MahjongHand().DominoesHand());
    const Mismatch board = Rebind(Zone().DominoButtons(), Board().Dominoes());

    // Has to stand between the matching and the SourceOf lookups: it works on the leftovers of
    // both sides and gives the old button the place that the lookup compares.
    CrossRebind(board.ButtonsWithoutTile, hand.TilesWithoutButton);
    CrossRebind(hand.ButtonsWithoutTile, board.TilesWithoutButton);
    // The old buttons leave both lists before new ones are added, but stay alive, because the
    // flights start from them. Completing their tweens first puts them where they were heading.
    for (const DominoButtonList* leftovers : {&hand.ButtonsWithoutTile, &board.ButtonsWithoutTile}) {
        for (const DominoButtonRef& button : *leftovers) {
            button->StopCurrentAnim();
            Tweens::Complete(button);
            std::erase(Hand().DominoesInHand(), button);
            std::erase(Zone().DominoButtons(), button);
        }
    }

    for (const DominoPtr& tile : hand.TilesWithoutButton)
        ReturnToHand(tile, SourceOf(*tile, board.ButtonsWithoutTile));
    for (const DominoPtr& tile : board.TilesWithoutButton)
        ReturnToBoard(tile, SourceOf(*tile, hand.ButtonsWithoutTile));

    // Only now, since the loops above still read the position and the parent of the old buttons.
    DestroyButtons(hand.ButtonsWithoutTile);
    DestroyButtons(board.ButtonsWithoutTile);
    Hand().UpdateIndexes();
}

void BoosterUndoAnimationController::ReturnToHand(const DominoPtr& tile, const DominoButtonRef& source)
{
    tile->Collected = true;
    const DominoButtonRef button = Zone().AddDominoButton(tile, false);
    // The zone makes the button and lists it as its own, but this one belongs to the hand.
    std::erase(Zone().DominoButtons(), button);
    // Without an old button there is no starting point, so the new one gets no trail.
    if (source) {
        button->Object().SetWorldPosition(source->Object().WorldPosition());
        Instantiate(TrailKey, button->Object()).DestroyAfter(button->GetFlyTime());
    }
    Hand().AddDominoToHand(button, false);
}

void BoosterUndoAnimationController::ReturnToBoard(const DominoPtr& tile, const DominoButtonRef& source)
{
    tile->Collected = false;
    const DominoButtonRef button = Zone().AddDominoButton(tile, true);
    // With nowhere to fly from, the button simply stays at its place on the board.
    if (!source)
        return;

    const SceneObject object = button->Object();
    const SceneObject layer = object.Parent();
    // Both are read before the button changes its parent: home is the place within its layer,
    // which landing restores, and target is the same place in world coordinates, for the tween.
    const QPointF home = object.Position();
    const QPointF target = object.WorldPosition();
    object.SetParent(source->Object().Parent());
    object.SetWorldPosition(source->Object().WorldPosition());
    const SceneObject trail = Instantiate(TrailKey, object);

    const auto land = [this, button, layer, home, trail] {
        trail.Destroy();
        button->Object().SetParent(layer, Keep::LocalPosition);
        // The change of parent keeps the local numbers from the flight, which mean another place
        // in this layer.
        button->Object().SetPosition(home);
        Zone().UpdateSiblingIndex(button);
    };
    m_Flights.push_back(
        Tweens::MoveWorld(object, target, button->GetFlyTime()).SetEase(Ease::OutQuad).OnComplete(this, land));
}

void BoosterUndoAnimationController::FinishFlights()
{
    // The member is emptied before the first landing callback runs.
    for (const Tween& flight : std::exchange(m_Flights, {}))
        flight.Complete();
}

} // namespace Features::BoosterUndo
