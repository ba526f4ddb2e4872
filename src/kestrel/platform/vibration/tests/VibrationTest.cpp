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

} // namespace
} // namespace Testing
