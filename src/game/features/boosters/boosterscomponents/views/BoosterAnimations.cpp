/*
 * Takes tile buttons out of the lists of the board and the hand, so that a booster's animation
 * alone moves them, and lends out pooled effects to play meanwhile. Each button is matched to its
 * tile, dropped from its old list, halted and then given the tile's current state. Construct has
 * to come before RunRoutine, which uses the stored service unchecked.
 */
#include "game/features/boosters/boosterscomponents/views/BoosterAnimations.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::BoostersComponents {
namespace {

using namespace MahjongGame;

/// The very tile's button if there is one: two tiles out of one box can be alike in everything, even their place.
DominoButtonList::iterator FindButton(DominoButtonList& buttons, const DominoPtr& tile)
{
    const auto own = std::ranges::find_if(buttons, [&](const auto& button) { return button->Model() == tile; });
    if (own != buttons.end())
        return own;
    // Reached only after the whole list was searched by identity, so a look-alike that comes
    // earlier can't win over the tile's own button.
    return std::ranges::find_if(buttons, [&](const auto& button) { return button->Model()->IsSameDomino(*tile); });
}

DominoButtonList TakeButtons(DominoButtonList& buttons, const DominoList& tiles)
{
    DominoButtonList taken;
    for (const DominoPtr& tile : tiles) {
        const auto found = FindButton(buttons, tile);
        // A tile without a button is skipped, so the result can be shorter than `tiles` and their
        // indices need not match.
        if (found == buttons.end())
            continue;
        // Copied out before the erase, which ends the life of the list's own entry and makes
        // `found` unusable.
        const DominoButtonRef button = taken.emplace_back(*found);
        buttons.erase(found);

        button->StopCurrentAnim();
        Tweens::Complete(button);
        button->UpdateDomino(tile);
    }
    return taken;
}

} // namespace

REGISTER_QML_TYPE(BoosterEffect)
REGISTER_QML_TYPE(BoosterAnimationController)

Task<> BoosterEffect::Play()
{
    // Set before the wait, so TakeEffect passes over this effect until it is hidden again. Until
    // Play is called it still counts as idle, and a second TakeEffect would return the same one.
    m_IsBusy = true;
    Object().SetActive(true);
    OnPlay();
    co_await Wait::Seconds(m_PlayTime);
    OnStop();
    Object().SetActive(false);
    m_IsBusy = false;
}

void BoosterAnimationController::Construct(
    GameVisualRoutines::IGameVisualRoutinesService& routines, IMahjongService& board)
{
    m_Routines = &routines;
    m_Board = &board;
}

ScopeGuard<std::function<void()>> BoosterAnimationController::RunRoutine(const std::string& name)
{
    m_Routines->StartRoutine(name, GameVisualRoutines::GameVisualRoutinesServiceConstants::BoostersGroup);
    // The guard holds copies of the service pointer and the name, so it doesn't need this
    // controller to be alive, only the service.
    return ScopeGuard<std::function<void()>>([routines = m_Routines, name] { routines->FinishRoutine(name); });
}

Ref<BoosterEffect> BoosterAnimationController::TakeEffect(
    std::string_view key, const Logger& logger, std::string_view failure)
{
    for (const Ref<BoosterEffect>& effect : m_Effects) {
        // An idle effect is returned whatever `key` says; the key matters only when a new one is
        // made.
        if (effect && !effect->IsBusy())
            return effect;
    }
    try {
        return m_Effects.emplace_back(Instantiate(key, m_BoostersContainer).Require<BoosterEffect>());
    } catch (const std::exception& error) {
        logger.Error("{0}: {1}", failure, error);
        return {};
    }
}

DominoButtonList BoosterAnimationController::TakeBoardButtons(const DominoList& tiles)
{
    DominoButtonList taken = TakeButtons(Zone().DominoButtons(), tiles);
    // A tile that waits for its fall in the board's entrance stays unseen wherever the booster takes it.
    for (const DominoButtonRef& button : taken) {
        if (Zone().IsHeldBack(button))
            button->Object().SetActive(false);
    }
    return taken;
}

DominoButtonList BoosterAnimationController::TakeHandButtons(const DominoList& tiles)
{
    DominoButtonList taken = TakeButtons(Hand().DominoesInHand(), tiles);
    // Called once the buttons have left the list, so the hand works from those that remain.
    Hand().ChangeEndValues();
    return taken;
}

void BoosterAnimationController::DestroyButtons(const DominoButtonList& buttons)
{
    for (const DominoButtonRef& button : buttons) {
        if (button)
            button->Object().Destroy();
    }
}

} // namespace Features::BoostersComponents
