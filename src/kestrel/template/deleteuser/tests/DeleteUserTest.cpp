/*
 * Runs the real deletion feature, started through its init command, against fake dialogs and a
 * fake session counter, with real entries in the preference store and the data directory. One test
 * goes through the dialog with a no and then a yes; the other calls the service directly with a
 * processor that throws. Both look at what is left on the device, whether the deletion was
 * announced and whether the game is quitting.
 */
#include "engine/device/AppState.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "kestrel/template/deleteuser/DeleteUserInitCommand.h"
#include "kestrel/template/deleteuser/DeleteUserService.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::DeleteUser;
using Kestrel::Platform::NativePopup::INativePopupSystem;
using Kestrel::Platform::NativePopup::NativePopupParams;

class AnsweringDialogs final : public INativePopupSystem {
public:
    void Show(NativePopupParams params) override { Shown.push_back(std::move(params)); }
    void ShowEnginePopup(NativePopupParams params) override { Show(std::move(params)); }

    // Plays a click on the newest dialog. It is taken off the list before the callback runs, so a
    // dialog shown by the callback would not be the one removed.
    void Answer(int index)
    {
        auto params = Shown.back();
        Shown.pop_back();
        params.ButtonClickedAction(index);
    }

    std::vector<NativePopupParams> Shown;
};

class CountingSessions final : public Kestrel::Platform::SessionCounter::ISessionCounterService {
public:
    std::int64_t SessionNumber() override { return 1; }
    void Init(std::int64_t) override {}
    void InteractionOccured() override {}
    void DisableSaving() override { IsSavingDisabled = true; }

    bool IsSavingDisabled = false;
};

class ThrowingProcessor final : public BaseDeleteUserDataProcessor {
public:
    void DeleteData() override
    {
        ++Runs;
        throw Exception("The disk is gone");
    }
    // Counts the calls, to show that adding the processor twice runs it once.
    int Runs = 0;
};

class DeleteUserTest : public FeatureTest {
protected:
    // The body runs after the members are set up, so the feature is already started when it
    // subscribes and writes the player's data.
    DeleteUserTest()
    {
        m_Service.UserDeleted.Subscribe(this, [this] { ++m_Announced; });
        Preferences::SetString("UserModel-Door", R"({"IsOpen":true})");
        // One file lies two folders deep and the next at the top, so the wipe has to remove
        // folders with their contents as well as single files.
        Files::Write(DataFolder::Persistent() / "Avatars/Facebook/1.png", "picture");
        Files::Write(DataFolder::Persistent() / "restoration.dat", "line\n");
    }

    // True if either store still holds something, so a false proves that both were wiped.
    bool IsAnythingLeft() const
    {
        return Preferences::HasKey("UserModel-Door") || !std::filesystem::is_empty(DataFolder::Persistent());
    }

    AnsweringDialogs m_Dialogs;
    CountingSessions m_Sessions;
    TestConfigService m_Config;
    int m_Announced = 0;
    // Members are initialised in the order of declaration. The fakes that StartedService binds
    // must stay above this line, and m_System below it, since it is resolved from the started
    // container.
    IDeleteUserService& m_Service = StartedService();
    IDeleteUserSystem& m_System = m_Container.Resolve<IDeleteUserSystem>();

private:
    IDeleteUserService& StartedService()
    {
        // The fakes are bound before Start, because the init commands create objects that need
        // them.
        m_Container.Bind<INativePopupSystem>().FromReference(m_Dialogs);
        m_Container.Bind<Kestrel::Platform::SessionCounter::ISessionCounterService>().FromReference(m_Sessions);
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        Start<Kestrel::Template::Features::Localization::LocalizationInitCommand, DeleteUserFeatureInitCommand>();
        return m_Container.Resolve<IDeleteUserService>();
    }
};

TEST_F(DeleteUserTest, ANoKeepsEverythingAndAYesWipesTheStoreAndTheFilesForTheRestOfTheRun)
{
    m_System.ProposeUserDeletion();
    // The first question is still unanswered, so this request must not open a second dialog.
    m_System.ProposeUserDeletion();
    ASSERT_EQ(m_Dialogs.Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.Shown[0].ButtonTexts[0], "Yes");
    m_Dialogs.Answer(DeleteUserNativePopupPropositionManager::ConstNoButtonIndex);
    StepFrames(3);
    EXPECT_TRUE(IsAnythingLeft());
    EXPECT_TRUE(m_Analytics.Events("delete_account").empty());
    EXPECT_FALSE(AppState::Current().IsQuitting());

    // The no has closed the earlier question, so the dialog can be shown again.
    m_System.ProposeUserDeletion();
    m_Dialogs.Answer(DeleteUserNativePopupPropositionManager::ConstYesButtonIndex);
    StepFrames(3);
    EXPECT_EQ(m_Analytics.Last("delete_account").at("path"), "delete_account_yes");
    EXPECT_FALSE(IsAnythingLeft());
    EXPECT_TRUE(m_Sessions.IsSavingDisabled);
    EXPECT_EQ(m_Announced, 1);
    EXPECT_TRUE(m_Service.IsUserDeletedInCurrentSession());
    EXPECT_TRUE(AppState::Current().IsQuitting());
    EXPECT_TRUE(m_Log.Contains("DeleteUserDataFilesProcessor: finish"));

    // What runs on until the game has closed writes nothing of the deleted player.
    Files::Write(DataFolder::Persistent() / "restoration.dat", "late\n");
    Files::Append(DataFolder::Persistent() / "restoration.journal", "late\n");
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder::Persistent()));
}

TEST_F(DeleteUserTest, AFailingPartIsLoggedTheOthersRunAndTheGameClosesWithoutAnAnnouncement)
{
    m_Log.ExpectError("The disk is gone");
    m_Log.ExpectError("The deletion was not whole");
    ThrowingProcessor broken;
    m_Service.AddProcessor(broken);
    // The same object again, which the service ignores; Runs would otherwise be 2.
    m_Service.AddProcessor(broken);
    Await(m_Service.DeleteUser());
    EXPECT_EQ(broken.Runs, 1);
    EXPECT_FALSE(IsAnythingLeft());
    // One failed part is enough to hold back the announcement, while the wipe by the others and
    // the quit still happen.
    EXPECT_EQ(m_Announced, 0);
    EXPECT_TRUE(AppState::Current().IsQuitting());
}

} // namespace
} // namespace Testing
