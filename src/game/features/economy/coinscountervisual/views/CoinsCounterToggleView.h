#pragma once

#include "engine/scene/Component.h"
#include "game/features/economy/coinscountervisual/ICoinsCounterVisualService.h"

namespace Features::CoinsCounterVisual {

/// Shows the coin counter or what replaces it. It decides once, when it starts.
class CoinsCounterToggleView : public Component {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, enabledGroup, m_EnabledGroup)
    OPTIONAL_FIELD(std::vector<SceneObject>, disabledGroup, m_DisabledGroup)

public:
    void Construct(ICoinsCounterVisualService& service) { m_Service = &service; }

private:
    void OnStart() override;

    ICoinsCounterVisualService* m_Service = nullptr;
};

} // namespace Features::CoinsCounterVisual
