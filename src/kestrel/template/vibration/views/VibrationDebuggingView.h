/*
 * Lets QML buttons trigger vibration: the invokable methods forward straight to the vibration
 * system passed to Construct. Construct has to run before any of them, since they use the pointer
 * it stores.
 */
#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/vibration/IVibrationSystem.h"

namespace Kestrel::Template::Features::Vibration {

class VibrationDebuggingView : public Component {
    Q_OBJECT

public:
    void Construct(Platform::Vibration::IVibrationSystem& vibration) { m_Vibration = &vibration; }

    Q_INVOKABLE void VibrateLight() { m_Vibration->VibrateLight(); }
    Q_INVOKABLE void VibrateMedium() { m_Vibration->VibrateMedium(); }
    Q_INVOKABLE void VibrateHeavy() { m_Vibration->VibrateHeavy(); }
    Q_INVOKABLE void VibrateRigid() { m_Vibration->VibrateRigid(); }
    Q_INVOKABLE void VibrateSoft() { m_Vibration->VibrateSoft(); }
    // Unlike its siblings, this one calls a method of a different name, VibrateClassic.
    Q_INVOKABLE void TapVibrate() { m_Vibration->VibrateClassic(); }

private:
    Platform::Vibration::IVibrationSystem* m_Vibration = nullptr;
};

} // namespace Kestrel::Template::Features::Vibration
