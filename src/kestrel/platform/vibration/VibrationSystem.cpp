/*
 * Passes pulses to the adapter made in Init, and drops them when there is no adapter yet or no
 * vibrator.
 */
#include "kestrel/platform/vibration/VibrationSystem.h"

namespace Kestrel::Platform::Vibration {

void VibrationSystem::Init()
{
    m_Adapter = m_Factory.GetAdapter();
    m_Adapter->Init();
}

bool VibrationSystem::HasVibrator()
{
    return m_Adapter && m_Adapter->HasVibrator();
}

void VibrationSystem::Vibrate(void (IVibrationAdapter::*pulse)())
{
    if (HasVibrator())
        (*m_Adapter.*pulse)();
}

} // namespace Kestrel::Platform::Vibration
