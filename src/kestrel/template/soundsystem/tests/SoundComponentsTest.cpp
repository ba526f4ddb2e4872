/*
 * Loads a small scene and checks, by the clips the mixer is playing, that a sound asset works
 * while its holder lives and falls silent afterwards.
 */
#include "engine/core/Resources.h"
#include "engine/device/audio/AudioMixer.h"
#include "kestrel/platform/soundsystem/SoundSystem.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::SoundSystem;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundComponentsTest : public SceneTest {
protected:
    SoundComponentsTest()
    {
        using namespace std::string_literals;
        // A tenth of a second of silence, at 100 samples a second.
        Resources::Override("Clips/Bell.wav",
            "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\xC8\0\0\0\2\0\x10\0data\x14\0\0\0"s
                + std::string(20, '\0'));
        // The action names the clip "Bell", without the folder that the group's path has.
        Resources::Override("Chime.json", R"({"ClipGroups": [{"Group": "Sounds", "Clips": ["Clips/Bell"]}],
            "SoundSystemEvents": [{"EventName": "Ring", "Actions": [{"Type": "Play", "ClipName": "Bell"}]}]})");
        m_Container.Bind<ISoundSystem>().To<SoundSystem>();
    }

    static std::vector<std::string> Playing() { return AudioMixer::Current().PlayingClips(); }
};

TEST_F(SoundComponentsTest, AnObjectBringsItsSoundsAndTakesThemAlongWhenItGoes)
{
    // The order matters: the asset's loaded signal makes the second item visible, and only then
    // does its component raise "Ring".
    Show(R"(Item {
        Item {
            objectName: "holder"
            SoundSystemAssetLoadComponent { assetKey: "Chime"; onAssetLoaded: loaded.visible = true }
        }
        Item { id: loaded; objectName: "loaded"; visible: false; SoundSystemEventComponent { eventName: "Ring"; invokeOnEnable: true } }
        TextButton { objectName: "ring"; y: 300; SoundSystemUIButton { eventName: "Ring" } }
    })");
    Until("loaded");
    EXPECT_THAT(Playing(), ElementsAre("Bell"));

    // One second outlasts the clip of a tenth, so what plays next comes from the tap.
    Wait(1);
    Tap("ring");
    EXPECT_THAT(Playing(), ElementsAre("Bell"));

    Wait(1);
    Find("holder").Destroy();
    // Lets the destruction take effect, and with it the unloading, before the button is tapped.
    Frames();
    Tap("ring");
    EXPECT_THAT(Playing(), IsEmpty());
}

} // namespace
} // namespace Testing
