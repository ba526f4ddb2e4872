#pragma once

#include "engine/core/Core.h"
#include "engine/device/Vibrator.h"
#include "kestrel/platform/vibration/VibrationSystem.h"

namespace Kestrel::Platform::Vibration {

/// Drives the device's vibrator. Its errors are logged as warnings and never reach the caller.
class VibrationAdapterAndroid : public IVibrationAdapter {
public:
    void Init() override;
    void VibrateClassic() override;
    void VibrateLight() override { Pulse(10); }
    void VibrateSoft() override { Pulse(25); }
    void VibrateMedium() override { Pulse(50); }
    void VibrateRigid() override { Pulse(100); }
    void VibrateHeavy() override { Pulse(150); }
    bool HasVibrator() override;

private:
    void Pulse(int milliseconds);
    void Guarded(const std::function<void()>& call) const;

    Logger m_Logger = LoggerCreator::ForChannel("VibrationAdapterAndroid");
    Vibrator& m_Vibrator = Vibrator::Current();
    std::optional<bool> m_HasVibrator;
    /// The API level; 0 when it could not be read.
    int m_AndroidVersion = 0;
};

class VibrationAdapterFactory : public IVibrationAdapterFactory {
public:
    std::unique_ptr<IVibrationAdapter> GetAdapter() override { return std::make_unique<VibrationAdapterAndroid>(); }
};

} // namespace Kestrel::Platform::Vibration
