/*
 * Drives the sound system with assets written in the tests and checks what the mixer plays, by
 * clip names and by output level. The fixture overrides resources with short steady clips, so that
 * lengths and levels can be worked out by hand. Advance moves time on, which carries the waits and
 * fades forward. The last test loads the real assets instead.
 */
#include "kestrel/platform/soundsystem/SoundSystem.h"
#include "engine/core/Resources.h"
#include "engine/device/audio/AudioMixer.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::SoundSystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// A mono WAV file at 100 samples a second, all of them at half the full level.
std::string SteadyWav(double seconds)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    std::string wav = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\xC8\0\0\0\2\0\x10\0data\xFF\xFF\0\0"s;
    // Bell's 1 second makes 100 samples and Tune's 0.5 makes 50.
    for (int sample = 0; sample < seconds * 100; ++sample)
        wav += "\0\x40"s;
    return wav;
}

class SoundSystemTest : public RuleTest {
protected:
    SoundSystemTest()
    {
        Resources::Override("Clips/Bell.wav", SteadyWav(1));
        Resources::Override("Clips/Tune.wav", SteadyWav(0.5));
    }

    // Doubled braces are literal ones for Format. The events go in as raw JSON: none, one, or
    // several with commas between them.
    static void Author(const std::string& key, std::string_view group, std::string_view clip, std::string_view events)
    {
        Resources::Override(key + ".json",
            Format(R"({{"ClipGroups": [{{"Group": "{0}", "Clips": ["Clips/{1}"]}}], "SoundSystemEvents": [{2}]}})",
                group, clip, events));
    }

    // Waits until the asset is loaded, and passes on the exception when loading fails.
    void Load(const std::string& key, std::string_view group, std::string_view clip, std::string_view events = {})
    {
        Author(key, group, clip, events);
        Await(m_Sounds.LoadSoundAsset(key));
    }

    static std::vector<std::string> Playing() { return AudioMixer::Current().PlayingClips(); }

    /// What the speaker would get after another tenth of a second.
    static float Level()
    {
        // 20 samples at 200 a second make the tenth of a second.
        std::array<StereoSample, 20> samples;
        AudioMixer::Current().Mix(samples, 200);
        return samples.back().Right;
    }

    SoundSystem m_Sounds;
};

// "Absent" is in no asset and takes no time. Tune comes from Second, as First has no such clip,
// and Bell then holds the event for its 1 second. Only after that does Second's Stop run, so both
// clips play at 0.9 seconds and neither at 1.1.
TEST_F(SoundSystemTest, AssetsRunTheirEventsOneAfterAnotherAndShareClips)
{
    Load("First", "Sounds", "Bell", R"({"EventName": "Go", "Actions": [
        {"Type": "Play", "ClipName": "Absent", "WaitType": "RunNextActionAfterComplete"},
        {"Type": "Play", "ClipName": "Tune", "Loop": true},
        {"Type": "Play", "ClipName": "Bell", "WaitType": "RunNextActionAfterComplete"}]})");
    Load("Second", "Music", "Tune", R"({"EventName": "Go", "Actions": [{"Type": "Stop", "ClipName": "Tune"}]})");

    // Event names are case-sensitive.
    m_Sounds.InvokeEvent("go");
    EXPECT_THAT(Playing(), IsEmpty());
    m_Sounds.InvokeEvent("Go");
    Advance(0.9);
    EXPECT_THAT(Playing(), ElementsAre("Tune", "Bell"));
    Advance(0.2);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundSystemTest, LoopsPausesAndFadesReachTheSpeaker)
{
    Load("Asset", "Music", "Tune", R"(
        {"EventName": "Play", "Actions": [
            {"Type": "Play", "ClipName": "Tune", "Loop": true, "Volume": 0.5, "WaitType": 1}, {"Type": "Stop", "ClipName": "Tune"}]},
        {"EventName": "Resume", "Actions": [{"Type": "Play", "ClipName": "Tune", "UnlessPlaying": true}, {"Type": "UnPause", "ClipName": "Tune"}]},
        {"EventName": "Pause", "Actions": [{"Type": "Pause", "ClipName": "Tune"}]},
        {"EventName": "Soften", "Actions": [{"Type": "SetVolume", "ClipName": "Tune", "Volume": 0.1, "TransitionTime": 0.5}]},
        {"EventName": "Mute", "Actions": [{"Type": "SetMixerVolume", "MixerName": "Music", "VolumeDB": -80, "TransitionTime": 1}]},
        {"EventName": "Quiet", "Actions": [{"Type": "SetMixerVolume", "MixerName": "Music", "VolumeDB": -20}]})");

    // A clip at level 0.5 and volume 0.5 gives 0.25, and a second loop doubles it. The Stop after
    // the loop is never reached, because WaitType 1 waits for the loop's end. Resume adds no third
    // sound, since paused ones count as playing. Soften leaves 2 * 0.5 * 0.1 = 0.1, Mute's -80 dB
    // brings that to 0.00001, and Quiet's -20 dB to 0.01.
    const std::pair<const char*, float> steps[] = {{"Play", 0.25f}, {"Play", 0.5f}, {"Pause", 0}, {"Resume", 0.5f},
        {"Soften", 0.1f}, {"Mute", 0}, {"Quiet", 0.01f}};
    for (const auto& [event, level] : steps) {
        m_Sounds.InvokeEvent(event);
        Advance(2);
        EXPECT_NEAR(Level(), level, 1e-4) << event;
    }

    // Quiet has no transition and sets -20 dB at once; if Mute's fade lived on, it would end at
    // -80.
    m_Sounds.InvokeEvent("Mute");
    m_Sounds.InvokeEvent("Quiet");
    Advance(2);
    EXPECT_NEAR(Level(), 0.01f, 1e-4) << "the later fade wins";
}

TEST_F(SoundSystemTest, AFailedLoadIsForgottenAndARunningOneIsShared)
{
    EXPECT_THROW(Await(m_Sounds.LoadSoundAsset("Asset")), IOException);
    // This time the clip is found but cut to 30 bytes, so loading fails at a later step. That it
    // gets there shows that the first failure was forgotten.
    Resources::Override("Clips/Damaged.wav", SteadyWav(1).substr(0, 30));
    EXPECT_THROW(Load("Asset", "Sounds", "Damaged"), FormatException);

    Author("Asset", "Sounds", "Bell", R"({"EventName": "Ring", "Actions": [{"Type": "Play", "ClipName": "Bell"}]})");
    // The second call joins the load that the first one began.
    m_Sounds.LoadSoundAsset("Asset");
    Await(m_Sounds.LoadSoundAsset("Asset"));
    m_Sounds.InvokeEvent("Ring");
    EXPECT_THAT(Playing(), ElementsAre("Bell"));

    m_Sounds.UnloadSoundAsset("Asset");
    // Unloaded before its first frame is over, the load still completes without an exception, but
    // adds nothing.
    const Task<> abandoned = m_Sounds.LoadSoundAsset("Asset");
    m_Sounds.UnloadSoundAsset("Asset");
    Await(abandoned);
    m_Sounds.InvokeEvent("Ring");
    EXPECT_THAT(Playing(), IsEmpty());
}

// Go waits 1 second for Bell. Leaving is unloaded by then and is skipped, and Late came after the
// event had copied its list, so only Staying starts a Tune.
TEST_F(SoundSystemTest, AssetsMayComeAndGoWhileAnEventWaits)
{
    const auto* const tune = R"({"EventName": "Go", "Actions": [{"Type": "Play", "ClipName": "Tune", "Loop": true}]})";
    Load("Waiting", "Sounds", "Bell",
        R"({"EventName": "Go", "Actions": [{"Type": "Play", "ClipName": "Bell", "WaitType": 1}]})");
    Load("Leaving", "Music", "Tune", tune);
    Load("Staying", "Music", "Tune", tune);

    m_Sounds.InvokeEvent("Go");
    m_Sounds.UnloadSoundAsset("Leaving");
    Load("Late", "Music", "Tune", tune);
    Advance(1.5);
    EXPECT_THAT(Playing(), ElementsAre("Tune"));
}

TEST_F(SoundSystemTest, EveryShippedAssetLoads)
{
    int count = 0;
    for (const std::string& path : Resources::List("Sounds")) {
        if (path.ends_with(".json")) {
            EXPECT_NO_THROW(Await(m_Sounds.LoadSoundAsset(Strings::Replace(path, ".json", "")))) << path;
            ++count;
        }
    }
    // Without this, an empty listing would pass with nothing tested.
    EXPECT_GE(count, 2);
}

} // namespace
} // namespace Testing
