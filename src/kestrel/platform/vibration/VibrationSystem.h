/*
 * Sends every kind of pulse through one private method, which is handed a pointer to the adapter
 * member to call, so the handling around a pulse is shared instead of repeated in each forwarding
 * line.
 */
#pragma once

#include "kestrel/platform/vibration/IVibrationSystem.h"

#include <memory>

namespace Kestrel::Platform::Vibration {

/// One platform's vibrator. It has the system's own operations, but leaves asking HasVibrator to its caller.
class IVibrationAdapter : public IVibrationSystem {};

class IVibrationAdapterFactory {
public:
    virtual ~IVibrationAdapterFactory() = default;

    virtual std::unique_ptr<IVibrationAdapter> GetAdapter() = 0;
};

class VibrationSystem : public IVibrationSystem {
public:
    explicit VibrationSystem(IVibrationAdapterFactory& factory) : m_Factory(factory) {}

    void Init() override;
    void VibrateClassic() override { Vibrate(&IVibrationAdapter::VibrateClassic); }
    void VibrateLight() override { Vibrate(&IVibrationAdapter::VibrateLight); }
    void VibrateMedium() override { Vibrate(&IVibrationAdapter::VibrateMedium); }
    void VibrateHeavy() override { Vibrate(&IVibrationAdapter::VibrateHeavy); }
    void VibrateRigid() override { Vibrate(&IVibrationAdapter::VibrateRigid); }
    void VibrateSoft() override { Vibrate(&IVibrationAdapter::VibrateSoft); }
    bool HasVibrator() override;

private:
    void Vibrate(void (IVibrationAdapter::*pulse)());

    // Held by reference, so the factory must outlive the system.
    IVibrationAdapterFactory& m_Factory;
    // Empty after construction, as the constructor keeps the factory without asking it for an
    // adapter.
    std::unique_ptr<IVibrationAdapter> m_Adapter;
};

} // namespace Kestrel::Platform::Vibration
