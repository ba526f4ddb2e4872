/*
 * Declares a component that sends its frame to a spot in one tween, started from QML.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/tweens/Tween.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"

#include <QPointF>

namespace Features::Lobby {

/// Flies an object to a spot. A clip starts it: `ClipEvent { name: "StartFly" }`.
class FlyInLobbyObjectView : public Component {
    Q_OBJECT
    FIELD(SceneObject, frame, m_Frame)
    FIELD(float, animationDuration, m_AnimationDuration)
    FIELD(std::string, spotName, m_SpotName)
    OPTIONAL_FIELD(QPointF, flyTargetShift, m_FlyTargetShift)

public:
    void Construct(Kestrel::Platform::SpotSystem::ISpotSystem& spots) { m_Spots = &spots; }

    Q_INVOKABLE void StartFly();

private:
    // Stops a flight still under way, so it doesn't go on moving the frame after this component is
    // gone.
    void OnDestroy() override { m_Flight.Kill(); }

    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
    // Kept so that a new start or the component's end can stop the running flight.
    Tween m_Flight;
};

} // namespace Features::Lobby
