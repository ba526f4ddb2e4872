#pragma once

#include "engine/scene/Toggle.h"
#include "game/features/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGameVibration {

/// The settings' switch. It mutes: the toggle is on while vibration is off.
class VibrationToggleView : public Component {
    Q_OBJECT
    FIELD(Ref<Toggle>, toggle, m_Toggle)

public:
    void Construct(IMahjongGameVibrationService& service) { m_Service = &service; }

protected:
    void OnStart() override;

private:
    IMahjongGameVibrationService* m_Service = nullptr;
};

} // namespace Features::MahjongGameVibration
