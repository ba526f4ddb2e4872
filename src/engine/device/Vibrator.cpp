#include "engine/device/Vibrator.h"

#include "engine/core/Runtime.h"
#include "engine/device/DataFolder.h"

namespace Engine {

Vibrator::Vibrator() : m_Opening(Recorder().OpenBeside())
{
}

Vibrator& Vibrator::Current()
{
    return Static<Vibrator>();
}

bool Vibrator::HasVibrator() const
{
    ThrowIfFailing();
    return IsPresent;
}

void Vibrator::VibrateOneShot(int milliseconds, int amplitude)
{
    Pulse("oneShot", milliseconds, amplitude);
}

void Vibrator::Vibrate(int milliseconds)
{
    Pulse("legacy", milliseconds, DefaultAmplitude);
}

void Vibrator::VibrateClassic()
{
    Pulse("classic", ClassicMilliseconds, DefaultAmplitude);
}

void Vibrator::ThrowIfFailing() const
{
    if (IsFailing)
        throw IOException("The vibrator does not answer");
}

void Vibrator::Pulse(const std::string& call, int milliseconds, int amplitude)
{
    ThrowIfFailing();
    // Written straight, as the hosted analytics write their events: a pulse comes with nearly every tap, and an object
    // of members built and written out for it took two fifths of the pulse.
    std::string entry = R"({"call":)";
    Json::AppendString(entry, call);
    entry.append(R"(,"milliseconds":)").append(std::to_string(milliseconds));
    entry.append(R"(,"amplitude":)").append(std::to_string(amplitude)) += '}';
    Recorder().RecordWritten(entry);
    Pulsed.SafeInvoke(call, milliseconds);
}

JsonLinesRecorder& Vibrator::Recorder()
{
    if (std::filesystem::path folder = DataFolder::Hosted(); !m_Record || folder != m_RecordFolder) {
        m_Record.emplace("haptics");
        m_RecordFolder = std::move(folder);
    }
    return *m_Record;
}

} // namespace Engine
