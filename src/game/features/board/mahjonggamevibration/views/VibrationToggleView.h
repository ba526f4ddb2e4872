#pragma once

#include "engine/scene/Toggle.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGameVibration {

/// The settings' switch.
class VibrationToggleView : public Component {
    Q_OBJECT
    FIELD(Ref<Toggle>, toggle, m_Toggle)
    /// The toggle is on while vibration is off.
    OPTIONAL_FIELD(bool, reversed, m_Reversed, true)

public:
    void Construct(IMahjongGameVibrationService& service) { m_Service = &service; }

protected:
    void OnStart() override;

private:
    IMahjongGameVibrationService* m_Service = nullptr;
};

} // namespace Features::MahjongGameVibration
