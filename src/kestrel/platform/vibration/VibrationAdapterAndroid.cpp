/*
 * Sends pulses to the platform's vibrator, choosing the call by the device's API level. Vibrator
 * calls go through Guarded, so a failed pulse ends as a warning in the log.
 */
#include "kestrel/platform/vibration/VibrationAdapterAndroid.h"

namespace Kestrel::Platform::Vibration {
namespace {

constexpr int FirstLevelWithEffects = 26;

// Reads the two characters after the marker, so a text with "API-30" gives 30. A missing marker or
// a non-number throws.
int ParseApiLevel(const std::string& operatingSystem)
{
    constexpr std::string_view marker = "API-";
    if (const auto position = operatingSystem.find(marker); position != std::string::npos) {
        if (const auto level = Strings::TryParseInt(operatingSystem.substr(position + marker.size(), 2)))
            return *level;
    }
    throw FormatException("No API level in \"" + operatingSystem + "\"");
}

} // namespace

void VibrationAdapterAndroid::Init()
{
    // When parsing fails the level stays 0, so Pulse keeps to the plain Vibrate call.
    Guarded([this] { m_AndroidVersion = ParseApiLevel(m_Vibrator.OperatingSystem); });
}

void VibrationAdapterAndroid::VibrateClassic()
{
    Guarded([this] { m_Vibrator.VibrateClassic(); });
}

bool VibrationAdapterAndroid::HasVibrator()
{
    if (!m_HasVibrator) {
        // Stored before the call, so a throw is remembered as no vibrator and the device is not
        // asked again.
        m_HasVibrator = false;
        Guarded([this] { m_HasVibrator = m_Vibrator.HasVibrator(); });
    }
    return *m_HasVibrator;
}

void VibrationAdapterAndroid::Pulse(int milliseconds)
{
    Guarded([&] {
        if (m_AndroidVersion >= FirstLevelWithEffects)
            m_Vibrator.VibrateOneShot(milliseconds, Vibrator::DefaultAmplitude);
        else
            m_Vibrator.Vibrate(milliseconds);
    });
}

void VibrationAdapterAndroid::Guarded(const std::function<void()>& call) const
{
    try {
        call();
    } catch (const std::exception& error) {
        m_Logger.Warning("VibrationServiceAndroid: {0}", error.what());
    }
}

} // namespace Kestrel::Platform::Vibration
