#pragma once

#include "engine/core/Event.h"
#include "engine/device/JsonLinesRecorder.h"

#include <optional>
#include <string>

namespace Engine {

/// Stands in for a phone's vibrator: every pulse becomes a line of "haptics.jsonl" in the hosted folder.
class Vibrator {
public:
    static constexpr int DefaultAmplitude = -1;
    static constexpr int ClassicMilliseconds = 400;

    /// Opens the record's file beside the game, so that the first pulse, which comes with the first tap of a play,
    /// does not wait for the system to make it.
    Vibrator();

    static Vibrator& Current();

    /// How the phone describes its system; the API level in it decides which calls it has.
    std::string OperatingSystem = "Android OS 14 / API-34";
    bool IsPresent = true;
    /// While set, every call throws.
    bool IsFailing = false;

    /// With the call ("oneShot", "legacy" or "classic") and the length in milliseconds.
    Event<const std::string&, int> Pulsed;

    bool HasVibrator() const;
    /// API level 26 and later.
    void VibrateOneShot(int milliseconds, int amplitude);
    void Vibrate(int milliseconds);
    void VibrateClassic();

private:
    void ThrowIfFailing() const;
    void Pulse(const std::string& call, int milliseconds, int amplitude);
    JsonLinesRecorder& Recorder();

    /// Made again only when the hosted folder is another: a pulse comes with nearly every tap.
    std::optional<JsonLinesRecorder> m_Record;
    std::filesystem::path m_RecordFolder;
    /// Last, so that it is waited for first.
    std::jthread m_Opening;
};

} // namespace Engine
