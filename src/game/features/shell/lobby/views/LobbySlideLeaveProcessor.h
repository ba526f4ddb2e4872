#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/shell/lobby/views/BaseLobbyLeaveProcessor.h"

namespace Features::Lobby {

/// A way out that slides its own object in from the right, over the next screen's background, and the lobby out to
/// the left.
class LobbySlideLeaveProcessor : public BaseLobbyLeaveProcessor {
    Q_OBJECT
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)
    /// Its width is the length of the slide.
    FIELD(SceneObject, canvas, m_Canvas)
    FIELD(SceneObject, lobbyContent, m_LobbyContent)
    FIELD(Ref<Animator>, lobbyViewAnimator, m_LobbyViewAnimator)
    FIELD(float, animationTime, m_AnimationTime)
    FIELD(float, animationHiddenSpeed, m_AnimationHiddenSpeed)

protected:
    const SceneObject& BackgroundHolder() const { return m_BackgroundHolder; }
    /// Puts its object just right of the screen and the lobby in place, before the background is made.
    void PreparePositions();
    /// Slides both.
    Task<> PlayAnimations();
};

} // namespace Features::Lobby
