/*
 * Moves the frame to a named spot, or does nothing if there is no such spot.
 */
#include "game/features/shell/lobby/views/FlyInLobbyObjectView.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::Lobby {

REGISTER_QML_TYPE(FlyInLobbyObjectView)

void FlyInLobbyObjectView::StartFly()
{
    const auto spot = m_Spots->GetSpot(m_SpotName);
    if (!spot)
        return;
    // Read once at the start, so a spot that moves later isn't followed.
    const QPointF target = spot->Transform().WorldPosition() + m_FlyTargetShift;
    m_Flight.Kill();
    m_Flight = Tweens::MoveWorld(m_Frame, target, m_AnimationDuration).SetEase(Ease::InQuint);
}

} // namespace Features::Lobby
