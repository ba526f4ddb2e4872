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
    Recorder().Record(Json::Object({{"call", call}, {"milliseconds", milliseconds}, {"amplitude", amplitude}}));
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
