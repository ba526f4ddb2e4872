/*
 * Feeds the default sound device from a thread of its own. The Speaker starts an OutputThread,
 * whose timer fills whatever room the sink's buffer has with samples from the mixer, or with
 * silence while the shared pause flag is set. The thread holds references to the mixer and to the
 * flag, so the mixer must outlive the Speaker.
 */
#include "engine/desktop/Speaker.h"

#include "engine/core/Log.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr qint64 BufferMicroseconds = 70'000;
constexpr int FeedMilliseconds = 8;

class OutputThread : public QThread {
public:
    OutputThread(QAudioDevice device, AudioMixer& mixer, const std::atomic<bool>& isPaused)
        : m_Device(std::move(device)), m_Mixer(mixer), m_IsPaused(isPaused)
    {
    }

private:
    void run() override
    {
        // The sink and the timer are made here, not in the constructor, so that they belong to the
        // thread whose exec() drives them.
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
        format.setSampleFormat(QAudioFormat::Float);

        QAudioSink sink(m_Device, format);
        // 70 ms at 44100 Hz are 3087 frames; at two floats each that is 24696 bytes. A feed every
        // 8 ms leaves room for several late ones before the buffer runs dry.
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));

        // Samples are pushed: left to pull, Qt asks for whole periods only, and a buffer this short never starts.
        const QPointer<QIODevice> output = sink.start();
        QTimer feeding;
        feeding.setTimerType(Qt::PreciseTimer);
        feeding.callOnTimeout([&] {
            if (output)
                Feed(*output, format.framesForBytes(static_cast<qint32>(sink.bytesFree())));
        });
        feeding.start(FeedMilliseconds);
        exec();
        sink.stop();
    }

    void Feed(QIODevice& output, int frameCount)
    {
        if (frameCount <= 0)
            return;
        m_Samples.assign(frameCount, {});
        // While paused the mixer isn't asked at all, so its sources don't advance, yet the sink
        // still gets its blank samples.
        if (!m_IsPaused)
            m_Mixer.Mix(m_Samples, SampleRate);
        output.write(
            reinterpret_cast<const char*>(m_Samples.data()), static_cast<qint64>(frameCount * sizeof(StereoSample)));
    }

    QAudioDevice m_Device;
    AudioMixer& m_Mixer;
    const std::atomic<bool>& m_IsPaused;
    std::vector<StereoSample> m_Samples;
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
        // Quitting ends exec(), and waiting lets run() stop the sink before the members it refers
        // to are gone.
        m_Thread->quit();
        m_Thread->wait();
    }
}

} // namespace Engine
