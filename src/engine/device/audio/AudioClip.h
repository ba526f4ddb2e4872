#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct StereoSample {
    float Left = 0;
    float Right = 0;
};

/// A sound in memory. It never changes, so the output thread may read it freely.
class AudioClip {
public:
    /// `wav` is a 16-bit PCM WAV file, mono or stereo; anything else throws FormatException.
    AudioClip(std::string name, std::string_view wav);

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    std::size_t FrameCount() const { return m_Samples.size() / m_Channels; }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(m_SampleRate); }

    /// In -1..1.
    StereoSample Frame(std::size_t index) const
    {
        constexpr float scale = 1.0f / 32768;
        const std::size_t first = index * m_Channels;
        return {m_Samples[first] * scale, m_Samples[first + m_Channels - 1] * scale};
    }

private:
    std::string m_Name;
    int m_SampleRate = 0;
    std::size_t m_Channels = 0;
    std::vector<std::int16_t> m_Samples;
};

} // namespace Engine
