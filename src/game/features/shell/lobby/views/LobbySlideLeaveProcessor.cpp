/*
 * Moves two objects left together: its own from one canvas width to the right into place, and the
 * lobby's content from its place to one width left. PreparePositions sets the points that
 * PlayAnimations starts from, so it must run first.
 */
#include "game/features/shell/lobby/views/LobbySlideLeaveProcessor.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::Lobby {

void LobbySlideLeaveProcessor::PreparePositions()
{
    Object().SetPosition({m_Canvas.Size().width(), 0});
    m_LobbyContent.SetPosition({0, 0});
}

Task<> LobbySlideLeaveProcessor::PlayAnimations()
{
    const double width = m_Canvas.Size().width();
    m_LobbyViewAnimator->SetFloat(LobbyAnimatorParameters::IsHiddenSpeed, m_AnimationHiddenSpeed);
    m_LobbyViewAnimator->SetBool(LobbyAnimatorParameters::IsHidden, true);
    // Equal time and linear easing keep the two objects one width apart. With a width of 1000,
    // they stand at 500 and -500 halfway through.
    Tweens::Move(Object(), {0, 0}, m_AnimationTime).SetEase(Ease::Linear);
    Tweens::Move(m_LobbyContent, {-width, 0}, m_AnimationTime).SetEase(Ease::Linear);
    co_await Wait::Seconds(m_AnimationTime);
}

} // namespace Features::Lobby
