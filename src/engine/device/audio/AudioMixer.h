#pragma once

#include "engine/device/audio/AudioClip.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioSource;

/// Sums the playing sources, each through the volume of its group. The game changes it on the main thread while the
/// output pulls from its own; with no output nothing is ever mixed, so sound costs nothing.
class AudioMixer {
public:
    static constexpr float SilenceDb = -80;

    static AudioMixer& Current();

    /// In decibels. A group exists as soon as it is named, at 0 dB.
    float GroupVolume(const std::string& group) const;
    void SetGroupVolume(const std::string& group, float decibels);

    /// The clip names of the sources that are neither paused nor at their end, oldest first.
    std::vector<std::string> PlayingClips() const;

    /// Overwrites `output` with the next stretch of sound and moves every source on.
    void Mix(std::span<StereoSample> output, int sampleRate);

private:
    friend class AudioSource;
    struct Voice;

    /// Shared with the sources, which may outlive the mixer when the application ends.
    struct State {
        std::mutex Mutex;
        std::vector<Voice*> Voices;
        std::map<std::string, float> GroupVolumes;
    };

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

/// One playing of a clip. It starts when it is made and stops when it is destroyed.
class AudioSource {
public:
    struct Options {
        std::string Group;
        bool Loop = false;
        float Volume = 1;
    };

    AudioSource(AudioMixer& mixer, std::shared_ptr<const AudioClip> clip, Options options);
    ~AudioSource();

    const AudioClip& Clip() const;

    /// In 0..1.
    float Volume() const;
    void SetVolume(float volume);
    void SetPaused(bool isPaused);

private:
    std::shared_ptr<AudioMixer::State> m_Mixer;
    std::unique_ptr<AudioMixer::Voice> m_Voice;
};

} // namespace Engine
