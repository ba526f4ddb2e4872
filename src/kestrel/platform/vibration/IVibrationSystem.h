#pragma once

namespace Kestrel::Platform::Vibration {

/// Haptic feedback. Every pulse is skipped on a device without a vibrator.
class IVibrationSystem {
public:
    virtual ~IVibrationSystem() = default;

    virtual void Init() = 0;
    virtual void VibrateClassic() = 0;
    virtual void VibrateLight() = 0;
    virtual void VibrateMedium() = 0;
    virtual void VibrateHeavy() = 0;
    virtual void VibrateRigid() = 0;
    virtual void VibrateSoft() = 0;
    virtual bool HasVibrator() = 0;
};

} // namespace Kestrel::Platform::Vibration
