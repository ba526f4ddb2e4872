/*
 * Switches two groups of scene objects so that exactly one is active, depending on the service's
 * answer.
 */
#include "game/features/economy/coinscountervisual/views/CoinsCounterToggleView.h"

namespace Features::CoinsCounterVisual {

// Makes the component available to QML by its name.
REGISTER_QML_TYPE(CoinsCounterToggleView)

void CoinsCounterToggleView::OnStart()
{
    const bool isEnabled = m_Service->IsVisualEnabled();
    for (const auto& object : m_EnabledGroup)
        object.SetActive(isEnabled);
    for (const auto& object : m_DisabledGroup)
        object.SetActive(!isEnabled);
}

} // namespace Features::CoinsCounterVisual
