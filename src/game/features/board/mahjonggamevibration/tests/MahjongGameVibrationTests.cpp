/*
 * Tests the feature through its real bindings, with a recorder in place of the device. The fixture
 * runs the init command on the test container, then plays series through the booster system as the
 * game would. One test covers the timing and the reports of a series, the other the toggle and
 * what it saves.
 */
#include "game/features/board/mahjonggamevibration/MahjongGameVibration.h"
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationInitCommand.h"
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationsWithIntervalsProcessor.h"
#include "support/SceneTest.h"

namespace Features::MahjongGameVibration {
namespace {

using enum MahjongGameVibrationsTypes;

// Writes down each vibration as a word and a space, so one string comparison checks both the order
// and the number.
struct RecordedVibrations : Kestrel::Platform::Vibration::IVibrationSystem {
    std::string Played;

    void Init() override {}
    bool HasVibrator() override { return true; }
    void VibrateClassic() override { Played += "classic "; }
    void VibrateLight() override { Played += "light "; }
    void VibrateMedium() override { Played += "medium "; }
    void VibrateHeavy() override { Played += "heavy "; }
    void VibrateRigid() override { Played += "rigid "; }
    void VibrateSoft() override { Played += "soft "; }
};

class BoardVibration : public Testing::SceneTest {
protected:
    BoardVibration()
    {
        // The main system takes its vibration system from the container, so this binding makes it
        // play into the recorder.
        m_Container.Bind<Kestrel::Platform::Vibration::IVibrationSystem>().FromInstance(m_Device);
        const auto command = MakeShared<MahjongGameVibrationInitCommand>();
        command->Construct(m_Container);
        Await(command->ExecuteAsync());
    }

    // Use a new name for each series within a test: the first registration of a name is kept, so a
    // repeated name would play the earlier series.
    void PlaySeries(
        const std::string& name, std::vector<MahjongGameVibrationsTypes> types, std::vector<float> intervals)
    {
        auto& boosters = m_Container.Resolve<IMahjongGameVibrationBoosterSystem>();
        boosters.RegisterBoosterUseProcessor(
            name, MakeShared<MahjongGameVibrationsWithIntervalsProcessor>(*m_User, types, intervals));
        boosters.PlayBoosterUse(name);
    }

    // Members are initialized before the constructor's body runs, so the recorder exists when it
    // is bound there.
    std::shared_ptr<RecordedVibrations> m_Device = std::make_shared<RecordedVibrations>();
    std::shared_ptr<Kestrel::Template::UserData::UserModel> m_User =
        Kestrel::Template::UserData::UserModel::LoadModel();
};

TEST_F(BoardVibration, ASeriesWaitsItsIntervalsAndReportsMissingOnesOnlyToDevelopers)
{
    m_User->SetIsDev(false);
    // Only the first of the six gaps has an interval. None takes its turn but leaves no word in
    // the record.
    PlaySeries("Broom", {Classic, Light, None, Medium, Heavy, Rigid, Soft}, {1.3f});
    // At 1.2 seconds the interval of 1.3 is still running. The next wait brings the total to 1.4,
    // and the rest have then played together.
    Wait(1.2);
    EXPECT_EQ(m_Device->Played, "classic ");
    Wait(0.2);
    EXPECT_EQ(m_Device->Played, "classic light medium heavy rigid soft ");

    // The processors hold the user model by reference and read this flag when they report, so
    // changing it here is enough.
    m_User->SetIsDev(true);
    m_Log.ExpectError("m_VibrationsType.Length != m_Intervals.Length");
    // Two vibrations have one gap and no interval for it, which makes one report.
    PlaySeries("Undo", {Light, Light}, {});
}

TEST_F(BoardVibration, TheToggleSwitchesItOffOnThisDevice)
{
    Show(R"(Toggle { id: mute; objectName: "mute"; VibrationToggleView { toggle: mute } })");
    // The toggle is reversed by default and starts off while vibration is on. The tap turns it on
    // and so stores false.
    Tap("mute");
    PlaySeries("Undo", {Light}, {});

    EXPECT_EQ(m_Device->Played, "");
    const auto saved = MahjongGameVibrationUserModel::LoadModel();
    EXPECT_EQ(saved->ToString(), R"({"m_IsActive":false})");
    EXPECT_FALSE(saved->CanBeSynced());
}

} // namespace
} // namespace Features::MahjongGameVibration
