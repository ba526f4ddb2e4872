/*
 * Runs an element's spawn and despawn animations side by side, and works out how far a box must
 * shift to stay on the canvas.
 */
#include "game/features/common/gametutorial/views/GameTutorialElementViews.h"

#include "engine/scene/Stage.h"

#include <QQuickItem>

namespace Features::GameTutorial {

REGISTER_QML_TYPE(AnimationControl)
REGISTER_QML_TYPE(GameTutorialGraphicElementAnimations)
REGISTER_QML_TYPE(GameTutorialScreenFit)

Task<> GameTutorialGraphicElementAnimations::Play(const std::string& name, bool AnimationControl::* isPlayed)
{
    std::vector<Task<>> plays;
    for (const AnimationControl* control : std::as_const(m_Animations)) {
        // An empty name skips all parts.
        if (!name.empty() && control->*isPlayed)
            plays.push_back(control->m_Animation->PlayAnimation(name));
    }
    return WhenAll(std::move(plays));
}

void GameTutorialScreenFit::OnUpdate()
{
    const qreal left = Object().WorldPosition().x() - m_Width / 2;
    // Zero for a box wider than the canvas, which then aligns to the left edge.
    const qreal room = std::max<qreal>(Stage::Current().Canvas().width() - m_Width, 0);
    // Canvas 1000, width 300, left edge 850: room is 700 and the shift -150.
    const qreal shift = std::round(std::clamp<qreal>(left, 0, room) - left);
    if (std::exchange(m_Shift, shift) != shift)
        emit shiftChanged();
}

} // namespace Features::GameTutorial
