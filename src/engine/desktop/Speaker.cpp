#include "engine/desktop/Speaker.h"

#include "engine/core/Log.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>

#include <cstring>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr qint64 BufferMicroseconds = 50'000;

/// The mixer as an endless stream of samples.
class MixerStream : public QIODevice {
public:
    MixerStream(AudioMixer& mixer, const std::atomic<bool>& isPaused) : m_Mixer(mixer), m_IsPaused(isPaused)
    {
        // Buffered reading would mix far ahead, and every effect would come late.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return SampleRate * sizeof(StereoSample); }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        m_Samples.assign(static_cast<std::size_t>(maxSize) / sizeof(StereoSample), {});
        if (m_Samples.empty())
            return 0;
        if (!m_IsPaused)
            m_Mixer.Mix(m_Samples, SampleRate);

        const auto bytes = std::as_bytes(std::span(m_Samples));
        std::memcpy(data, bytes.data(), bytes.size());
        return std::ssize(bytes);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    AudioMixer& m_Mixer;
    const std::atomic<bool>& m_IsPaused;
    std::vector<StereoSample> m_Samples;
};

class OutputThread : public QThread {
public:
    OutputThread(QAudioDevice device, AudioMixer& mixer, const std::atomic<bool>& isPaused)
        : m_Device(std::move(device)), m_Mixer(mixer), m_IsPaused(isPaused)
    {
    }

private:
    void run() override
    {
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
        format.setSampleFormat(QAudioFormat::Float);

        MixerStream stream(m_Mixer, m_IsPaused);
        QAudioSink sink(m_Device, format);
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
        sink.start(&stream);
        exec();
        sink.stop();
    }

    QAudioDevice m_Device;
    AudioMixer& m_Mixer;
    const std::atomic<bool>& m_IsPaused;
};

} // namespace

Speaker::Speaker(AudioMixer& mixer)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        EngineLog::Information("There is no sound device; the game will be silent");
        return;
    }
    m_Thread = std::make_unique<OutputThread>(device, mixer, m_IsPaused);
    m_Thread->start();
}

Speaker::~Speaker()
{
    if (m_Thread) {
        m_Thread->quit();
        m_Thread->wait();
    }
}

} // namespace Engine
