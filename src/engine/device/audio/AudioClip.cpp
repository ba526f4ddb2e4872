/*
 * Finds the format and the samples in a WAV file's bytes and refuses what is not 16-bit PCM in
 * mono or stereo. The constructor looks up both chunks with `FindChunk` and reads the fields with
 * `ReadAt`. A missing or short format chunk yields zeros, which the check at the end turns into
 * the exception.
 */
#include "engine/device/audio/AudioClip.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is played as it stands");

template <class T>
T ReadAt(std::string_view bytes, std::size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

/// The body of the first chunk with that tag; empty when there is none.
std::string_view FindChunk(std::string_view wav, std::string_view tag)
{
    constexpr std::size_t fileHeaderSize = 12;
    constexpr std::size_t chunkHeaderSize = 8;
    if (wav.size() < fileHeaderSize || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE")
        return {};

    for (std::size_t offset = fileHeaderSize; offset + chunkHeaderSize <= wav.size();) {
        const std::size_t size = ReadAt<std::uint32_t>(wav, offset + 4);
        if (wav.substr(offset, 4) == tag)
            return wav.substr(offset + chunkHeaderSize, size);
        // Chunks are padded to an even length, which their size leaves out: one of 5 bytes takes 8
        // + 5 + 1 = 14.
        offset += chunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

AudioClip::AudioClip(std::string name, Resources::MappedFile wav) : m_Name(std::move(name)), m_Wav(std::move(wav))
{
    const std::string_view format = FindChunk(m_Wav.Bytes(), "fmt ");
    const std::string_view data = FindChunk(m_Wav.Bytes(), "data");
    const bool isPcm16 = ReadAt<std::uint16_t>(format, 0) == 1 && ReadAt<std::uint16_t>(format, 14) == 16;
    m_Channels = ReadAt<std::uint16_t>(format, 2);
    m_SampleRate = ReadAt<std::int32_t>(format, 4);

    const std::size_t frameSize = m_Channels * sizeof(std::int16_t);
    if (!isPcm16 || m_Channels < 1 || m_Channels > 2 || m_SampleRate <= 0 || data.size() < frameSize)
        throw FormatException("Sound \"" + m_Name + "\" is not a 16-bit PCM WAV file with one or two channels");

    // Drops a partial frame at the end: 10 bytes of stereo, at 4 a frame, keep 8. The check above
    // has ruled out a frame size of zero.
    m_Samples = data.substr(0, data.size() / frameSize * frameSize);
}

} // namespace Engine
