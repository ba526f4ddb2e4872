/*
 * Runs the vibration system with the Android adapter against a simulated vibrator and compares the
 * calls that reach it. The fixture notes each pulse as call and length, such as "oneShot 10", and
 * the tests change the device between Init and the pulses.
 */
#include "engine/device/DataFolder.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesRecorder.h"
#include "kestrel/platform/vibration/VibrationAdapterAndroid.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Vibration;
using testing::ElementsAre;

class VibrationTest : public RuleTest {
protected:
    VibrationTest()
    {
        m_Device.Pulsed.Subscribe(
            this, [this](const std::string& call, int length) { m_Pulses.push_back(Format("{0} {1}", call, length)); });
    }

    Vibrator& m_Device = Vibrator::Current();
    VibrationAdapterFactory m_Factory;
    // Declared after the factory that it refers to, so it is built later and destroyed first.
    VibrationSystem m_System{m_Factory};
    std::vector<std::string> m_Pulses;
};

TEST_F(VibrationTest, TheApiLevelChoosesTheCall)
{
    for (const auto* system : {"Android OS 8 / API-26 (OPR6)", "Android OS 7 / API-25", "API-x", "Linux"}) {
        m_Device.OperatingSystem = system;
        m_System.Init();
        m_System.VibrateLight();
    }
    EXPECT_THAT(m_Pulses, ElementsAre("oneShot 10", "legacy 10", "legacy 10", "legacy 10"));
    EXPECT_EQ(m_Log.Count("VibrationServiceAndroid: "), 2);
}

TEST_F(VibrationTest, AFailedPulseIsSkippedButAFailedQueryEndsThemAll)
{
    // The first round yields both expected pulses: 25, a skipped medium one, then 150. In the
    // second the first pulse after Init fails, and the heavy one stays silent although the device
    // works again.
    for (const bool failsFirst : {false, true}) {
        m_System.Init();
        m_Device.IsFailing = failsFirst;
        m_System.VibrateSoft();
        m_Device.IsFailing = true;
        m_System.VibrateMedium();
        m_Device.IsFailing = false;
        m_System.VibrateHeavy();
    }
    EXPECT_THAT(m_Pulses, ElementsAre("oneShot 25", "oneShot 150"));
}

// The stand-in keeps its record where the hosted folder is now, also after the device was opened on another.
TEST_F(VibrationTest, EachPulseIsRecordedInTheHostedFolderOfItsTime)
{
    // Opens a new recorder on each call, so it counts in the folder hosted at that moment.
    const auto pulses = [] { return JsonLinesRecorder("haptics").ReadAll().size(); };
    m_System.Init();
    m_System.VibrateLight();
    const auto first = DataFolder::Hosted();
    EXPECT_EQ(pulses(), 1);

    const Files::TemporaryFolder other;
    OpenDevice({.DataDir = other.Path()});
    ASSERT_NE(DataFolder::Hosted(), first);
    m_System.VibrateLight();
    m_System.VibrateHeavy();
    EXPECT_EQ(pulses(), 2);
    // One record with its closing newline splits into the line and an empty piece, hence 2.
    EXPECT_EQ(Strings::Split(Files::Read(first / "haptics.jsonl").value_or(""), "\n").size(), 2);
}

} // namespace
} // namespace Testing
