#pragma once

#include "engine/core/Resources.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Engine {

struct StereoSample {
    float Left = 0;
    float Right = 0;
};

/// A sound in memory. It never changes, so the output thread may read it freely.
class AudioClip {
public:
    /// `wav` is a 16-bit PCM WAV file, mono or stereo; anything else throws FormatException. The clip keeps it, and
    /// plays its samples where they lie: a mapped file's pages are read as they are played.
    AudioClip(std::string name, Resources::MappedFile wav);
    AudioClip(std::string name, std::string wav) : AudioClip(std::move(name), Resources::MappedFile(std::move(wav))) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    std::size_t FrameCount() const { return m_Samples.size() / (m_Channels * sizeof(std::int16_t)); }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(m_SampleRate); }

    /// In -1..1.
    StereoSample Frame(std::size_t index) const
    {
        constexpr float scale = 1.0f / 32768;
        const std::size_t first = index * m_Channels;
        return {Sample(first) * scale, Sample(first + m_Channels - 1) * scale};
    }

private:
    // The data chunk need not be aligned.
    std::int16_t Sample(std::size_t index) const
    {
        std::int16_t sample = 0;
        std::memcpy(&sample, m_Samples.data() + index * sizeof(sample), sizeof(sample));
        return sample;
    }

    std::string m_Name;
    Resources::MappedFile m_Wav;
    int m_SampleRate = 0;
    std::size_t m_Channels = 0;
    std::string_view m_Samples; // whole frames of m_Wav's data chunk
};

} // namespace Engine
