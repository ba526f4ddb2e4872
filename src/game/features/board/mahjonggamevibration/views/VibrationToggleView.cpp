/*
 * Connects a scene toggle to the vibration service, in both directions at start and from the
 * toggle to the service afterwards.
 */
#include "game/features/board/mahjonggamevibration/views/VibrationToggleView.h"

namespace Features::MahjongGameVibration {

REGISTER_QML_TYPE(VibrationToggleView)

void VibrationToggleView::OnStart()
{
    // Shown without notifying, so displaying the state does not write it back. Active and reversed
    // gives true != true, an unchecked toggle.
    m_Toggle->SetOnWithoutNotify(m_Service->IsActive() != m_Reversed);
    m_Toggle->OnValueChanged.Subscribe(this, [this](bool isOn) { m_Service->SetIsActive(isOn != m_Reversed); });
}

} // namespace Features::MahjongGameVibration
