/*
 * Turns the registered voices into one stream of stereo samples. An `AudioSource` owns its voice
 * and enters it in the mixer's shared state; `Mix` walks these voices, and `AddTo` adds the
 * resampled sound of one and moves its position on. The game and the output thread meet at the
 * state's mutex, which `Mix` holds while it sums.
 */
#include "engine/device/audio/AudioMixer.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// What the mixer knows of one source; the state's list points to it without owning it.
struct AudioMixer::Voice {
    std::shared_ptr<const AudioClip> Clip;
    AudioSource::Options Options;
    bool IsPaused = false;
    /// In frames of the clip.
    double Position = 0;
    /// What the last stretch ended with.
    std::optional<float> Gain = {};

    bool IsPlaying() const { return !IsPaused && Position < static_cast<double>(Clip->FrameCount()); }
    StereoSample Sample() const;
    void AddTo(std::span<StereoSample> output, int sampleRate, float gain);
};

StereoSample AudioMixer::Voice::Sample() const
{
    const auto index = static_cast<std::size_t>(Position);
    const std::size_t afterLast = Options.Loop ? 0 : index;
    const StereoSample from = Clip->Frame(index);
    // At the last frame a loop blends into frame 0, while a clip that ends holds that frame. At
    // position 2.25 the result is three quarters of frame 2 and one quarter of frame 3.
    const StereoSample to = Clip->Frame(index + 1 < Clip->FrameCount() ? index + 1 : afterLast);
    const auto fraction = static_cast<float>(Position - static_cast<double>(index));
    return {std::lerp(from.Left, to.Left, fraction), std::lerp(from.Right, to.Right, fraction)};
}

void AudioMixer::Voice::AddTo(std::span<StereoSample> output, int sampleRate, float gain)
{
    const auto frameCount = static_cast<double>(Clip->FrameCount());
    // Clip frames per output sample: a 22050 Hz clip on a 44100 Hz output moves on by 0.5.
    const double step = static_cast<double>(Clip->SampleRate()) / sampleRate;

    // Volumes change once a frame; gliding over the stretch keeps a fade from crackling.
    float level = Gain.value_or(gain);
    // A voice's first stretch starts at its full gain. Later, going from 0 to 1 over 4 samples
    // gives 0.25, 0.5, 0.75 and 1.
    const float glide = (gain - level) / static_cast<float>(output.size());
    Gain = gain;

    // A muted clip, such as the music of the screen that was left, goes on without its samples being read.
    if (level == 0 && gain == 0) {
        Position += step * static_cast<double>(output.size());
        if (Options.Loop && Position >= frameCount)
            Position = std::fmod(Position, frameCount);
        return;
    }

    for (StereoSample& sum : output) {
        if (Position >= frameCount)
            return;
        level += glide;
        const StereoSample sample = Sample();
        sum.Left += sample.Left * level;
        sum.Right += sample.Right * level;

        Position += step;
        // Keeping the remainder instead of starting at zero holds the timing across the seam, even
        // for a clip shorter than one step.
        if (Options.Loop && Position >= frameCount)
            Position = std::fmod(Position, frameCount);
    }
}

AudioMixer& AudioMixer::Current()
{
    return Static<AudioMixer>();
}

float AudioMixer::GroupVolume(const std::string& group) const
{
    const std::lock_guard lock(m_State->Mutex);
    return m_State->GroupVolumes[group];
}

void AudioMixer::SetGroupVolume(const std::string& group, float decibels)
{
    const std::lock_guard lock(m_State->Mutex);
    m_State->GroupVolumes[group] = decibels;
}

std::vector<std::string> AudioMixer::PlayingClips() const
{
    const std::lock_guard lock(m_State->Mutex);
    std::vector<std::string> names;
    for (const Voice* voice : m_State->Voices) {
        if (voice->IsPlaying())
            names.push_back(voice->Clip->Name());
    }
    return names;
}

void AudioMixer::Mix(std::span<StereoSample> output, int sampleRate)
{
    // An empty stretch would make `AddTo` divide by zero for its glide.
    if (output.empty())
        return;
    std::ranges::fill(output, StereoSample{});

    const std::lock_guard lock(m_State->Mutex);
    for (Voice* voice : m_State->Voices) {
        if (!voice->IsPlaying())
            continue;
        // A group not named before is entered at 0 dB, a gain of 1; -20 dB gives 0.1.
        const float decibels = m_State->GroupVolumes[voice->Options.Group];
        const float groupGain = decibels <= SilenceDb ? 0 : std::pow(10.0f, decibels / 20);
        voice->AddTo(output, sampleRate, voice->Options.Volume * groupGain);
    }
    for (StereoSample& sample : output)
        sample = {std::clamp(sample.Left, -1.0f, 1.0f), std::clamp(sample.Right, -1.0f, 1.0f)};
}

AudioSource::AudioSource(AudioMixer& mixer, std::shared_ptr<const AudioClip> clip, Options options)
    : m_Mixer(mixer.m_State), m_Voice(std::make_unique<AudioMixer::Voice>(std::move(clip), std::move(options)))
{
    const std::lock_guard lock(m_Mixer->Mutex);
    m_Mixer->Voices.push_back(m_Voice.get());
}

AudioSource::~AudioSource()
{
    // The voice leaves the list before its memory goes, and the lock waits for a mix that may be
    // reading it.
    const std::lock_guard lock(m_Mixer->Mutex);
    std::erase(m_Mixer->Voices, m_Voice.get());
}

const AudioClip& AudioSource::Clip() const
{
    return *m_Voice->Clip;
}

float AudioSource::Volume() const
{
    return m_Voice->Options.Volume;
}

void AudioSource::SetVolume(float volume)
{
    const std::lock_guard lock(m_Mixer->Mutex);
    m_Voice->Options.Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPaused(bool isPaused)
{
    const std::lock_guard lock(m_Mixer->Mutex);
    m_Voice->IsPaused = isPaused;
}

} // namespace Engine
