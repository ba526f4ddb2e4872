/*
 * Moves the buttons of the taken tiles into places at the magnet while the effect plays. `Play`
 * starts the preprocessors and one `UpdateView` for each filled place without awaiting them, so
 * the places run side by side, each after its own delay.
 */
#include "game/features/boosters/boostermagnet/views/BoosterMagnetAnimation.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::BoosterMagnet {

using namespace MahjongGame;

REGISTER_QML_TYPE(BoosterMagnetAnimationDomino)
REGISTER_QML_TYPE(BoosterMagnetAnimation)

Task<> BoosterMagnetAnimationDomino::UpdateView(DominoButtonRef button)
{
    co_await Wait::Seconds(m_WaitBeforeActivationTime);
    // The button may have been destroyed during the wait.
    if (!button || button->Object().IsDestroyed())
        co_return;

    Object().SetActive(true);
    button->Object().SetParent(m_Domino);
    const QSizeF size = m_DominoesSize.at(button->Model()->Size.x == MahjongConstants::StandardTileSize.x ? 0 : 1);
    // Centres the tile: a place 100 wide and a tile 80 wide give a margin of 10.
    const QSizeF margin = (m_Domino.Size() - size) / 2;
    Tweens::Move(button, {margin.width(), margin.height()}, m_AnimTime).SetEase(Ease::InCubic);
    Tweens::Resize(button, size, m_AnimTime);
    Tweens::Scale(button, 1, m_AnimTime);
    Tweens::Rotate(button, 0, m_AnimTime);
}

Task<> BoosterMagnetAnimation::Play(DominoButtonList buttons)
{
    for (IBoosterMagnetAnimationPreprocessor* preprocessor : m_System->AnimationPreprocessors())
        preprocessor->Process(buttons);

    auto places = m_DominoesPositions;
    for (const auto& place : places)
        place->Hide();
    Game::Utils::CollectionsUtils::Shuffle(places);
    // Surplus places stay hidden, and surplus buttons are not pulled in.
    for (std::size_t i = 0; i < std::min(buttons.size(), places.size()); ++i)
        places[i]->UpdateView(buttons[i]);

    return BoosterEffect::Play();
}

} // namespace Features::BoosterMagnet
