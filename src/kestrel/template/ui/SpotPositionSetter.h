#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"

namespace Kestrel::Template::UI {

/// Pins its object to a named spot. The spot is looked up at the start, so the first activation moves nothing.
class SpotPositionSetter : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, updatePositionWhenEnabled, m_UpdatePositionWhenEnabled, true)
    OPTIONAL_FIELD(bool, updatePositionEveryFrame, m_UpdatePositionEveryFrame, false)
    OPTIONAL_FIELD(std::string, spotName, m_SpotName)

public:
    void Construct(Platform::SpotSystem::ISpotSystem& spotSystem) { m_SpotSystem = &spotSystem; }

    void SetSpotName(std::string spotName);

protected:
    void OnUpdate() override;

private:
    void OnStart() override { CacheSpot(); }
    void OnEnable() override;

    void CacheSpot();
    void UpdatePosition();

    SceneObject m_Spot;
    Platform::SpotSystem::ISpotSystem* m_SpotSystem = nullptr;
};

} // namespace Kestrel::Template::UI
