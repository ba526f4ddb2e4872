/*
 * Tests the saved preferences from two sides: through the Preferences calls the game uses, and
 * through a separate PreferenceStore that reads the same file to see what has really reached the
 * disk. The tests interrupt saving with exceptions, killed processes, full disks and missing
 * permissions, and then compare the two. Those that fork or change permissions use the store
 * directly, without opening the device.
 */
#include "engine/device/Preferences.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/PreferenceStore.h"
#include "support/FullDisk.h"
#include "support/RuleTest.h"

#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class PreferencesTest : public RuleTest {
protected:
    // Opens the file a second time, beside the game's own store, so it sees saved values and not
    // changes still in memory. An unreadable file fails the test here instead of passing as an
    // empty one.
    PreferenceStore::Values OnDisk()
    {
        PreferenceStore store;
        store.Open(m_File);
        EXPECT_EQ(store.SetAsideFile(), "");
        return store.All();
    }

    void Open() { OpenDevice({.DataDir = m_Folder.Path()}); }

    Files::TemporaryFolder m_Folder;
    fs::path m_File = m_Folder.Path() / "player/preferences.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndReachTheDiskOnSave)
{
    // The length counts bytes: 30 up to the dashes, one for the zero and two for the ü in UTF-8.
    // Key and value must both survive the quote and the zero.
    const std::string awkward("'); DROP TABLE preferences; --\0ü", 33);
    Open();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "12");
    Preferences::SetString(awkward, awkward);
    // Kinds aren't converted: the text "12" read as an int gives the fallback 5, not 12.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_EQ(Preferences::GetString("int"), "");
    EXPECT_FALSE(Preferences::HasKey("INT"));
    EXPECT_TRUE(OnDisk().empty());

    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"int", -7}, {"float", 2.0f}, {"text", "12"}, {awkward, awkward}}));

    Preferences::DeleteAll();
    Preferences::SetFloat("int", 0.1f);
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"int", 0.1f}}));
}

TEST_F(PreferencesTest, ChangesSavedTogetherReachTheDiskAtTheirEndOrNotAtAll)
{
    Open();
    Preferences::SetString("pending", "coins_1");
    Preferences::Save();
    Preferences::SaveTogether([this] {
        Preferences::SetInt("coins", 500);
        Preferences::Save();
        // The end of an inner group must not write anything. Until the outer one ends, the disk
        // still shows the pending purchase and no coins, never one change without the other.
        Preferences::SaveTogether([] {
            Preferences::DeleteKey("pending");
            Preferences::Save();
        });
        EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"pending", "coins_1"}}));
    });
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 500}}));

    const auto crash = [] {
        Preferences::SetInt("coins", 1000);
        Preferences::Save();
        throw InvalidOperationException("crash");
    };
    // The exception keeps 1000 off the disk but doesn't undo it in memory, so the next plain Save
    // writes it.
    EXPECT_THROW(Preferences::SaveTogether(crash), InvalidOperationException);
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 500}}));
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 1000}}));
}

/// Saves two values together for ever, and writes each number to the pipe once it is saved.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int pipe)
{
    PreferenceStore store;
    store.Open(file);
    for (int number = 1;; ++number) {
        store.Set("number", number);
        // The text ends in the same number that is stored beside it, so a reader can tell whether
        // both values come from one save.
        store.Set("text", std::string(30'000, 'x') + std::to_string(number));
        store.Flush();
        if (write(pipe, &number, sizeof number) < 0)
            _exit(1);
    }
}

TEST_F(PreferencesTest, AProcessKilledWhileWritingLosesNoSavedValue)
{
    fs::create_directories(m_File.parent_path());
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveUntilKilled(m_File, ends[1]);
        // While this process holds the writing end open, the read below would never report the end
        // of the pipe, even with the child dead.
        close(ends[1]);

        int saved = 0;
        while (read(ends[0], &saved, sizeof saved) > 0) {
            // Round 0 kills after the first save, round 11 after save 441 and a further 407
            // microseconds, so the kill falls at varying points of a write. Reading goes on
            // afterwards to collect the numbers still in the pipe.
            if (saved == 1 + round * 40) {
                usleep(round * 37);
                kill(child, SIGKILL);
            }
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);

        const auto values = OnDisk();
        const int number = std::get<int>(values.at("number"));
        EXPECT_GT(saved, round * 40);
        // The disk may be ahead of the pipe, as the child can die after a flush and before
        // reporting it, but it may not be behind.
        EXPECT_GE(number, saved);
        EXPECT_EQ(std::get<std::string>(values.at("text")).substr(30'000), std::to_string(number));
    }
}

TEST_F(PreferencesTest, AStoreThatCannotBeOpenedIsSetAsideAndNeverOverwritten)
{
    const std::string garbage(5000, 'g');
    // The first name for a damaged file is already taken, so the new one has to go elsewhere.
    Files::Write(m_File.string() + ".damaged-1", "an earlier one");
    Files::Write(m_File, garbage);

    Open();
    EXPECT_EQ(Files::Read(Preferences::SetAsideFile()), garbage);
    EXPECT_EQ(Files::Read(m_File.string() + ".damaged-1"), "an earlier one");

    Preferences::SetInt("level", 1);
    Preferences::Save();
    EXPECT_EQ(OnDisk().size(), 1u);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheChangesGoOutLater)
{
    Open();
    int reports = 0;
    int writes = 0;
    Preferences::SavingFailed().Subscribe(this, [&] { ++reports; });
    Preferences::Written().Subscribe(this, [&] { ++writes; });
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    Preferences::Save();
    EXPECT_EQ(writes, 1) << "a save with nothing new writes nothing";
    {
        const FullDisk fullDisk;
        Preferences::SetInt("coins", 2);
        EXPECT_THROW(Preferences::Save(), IOException);
        EXPECT_THROW(Preferences::Save(), IOException);
        EXPECT_THROW(Files::Write(m_Folder.Path() / "file", "content"), IOException);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 1}}));

    // The 2 that failed to save is still waiting in memory and goes out together with this change.
    Preferences::SetInt("lives", 3);
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"coins", 2}, {"lives", 3}}));
    EXPECT_EQ(writes, 2) << "only the saves that reached the disk";
}

TEST_F(PreferencesTest, AFullDiskStopsTheStartAndLeavesTheStoreAlone)
{
    fs::create_directories(m_File.parent_path());
    {
        PreferenceStore store;
        store.Open(m_File);
        // Nothing flushes this explicitly; it is on the disk once the store has been destroyed at
        // the end of the block.
        store.Set("level", 40);
    }
    {
        const FullDisk fullDisk;
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<DeviceError>(HasSubstr("can't save your progress")));
    }
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"level", 40}}));
}

/// Runs `body` in a child process as an account that doesn't own the test's files, and gives its exit code.
int AsAnotherAccount(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The groups go first, because after giving up root the process may no longer change them.
        // A run that isn't root keeps its account, which the file modes used below stop from
        // writing as well.
        if (geteuid() == 0 && (setresgid(Nobody, Nobody, Nobody) != 0 || setresuid(Nobody, Nobody, Nobody) != 0))
            _exit(100);
        // The child must leave through _exit, or it would return into the test runner and go on as
        // a second copy of it. An escaped exception gives 101, distinct from the body's own codes.
        try {
            _exit(body());
        } catch (...) {
            _exit(101);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PreferencesTest, AStoreThatThisAccountMayNotWriteIsRefusedAndLeftAsItWas)
{
    fs::create_directories(m_File.parent_path());
    {
        PreferenceStore store;
        store.Open(m_File);
        store.Set("level", 40);
    }
    // The folder is the player's own; only the store is not, or not for writing.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    // With both folders open to everybody, a refusal can come only from the mode of the store file
    // itself.
    fs::permissions(m_File.parent_path(), fs::perms::all);
    const auto before = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_File.parent_path()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    };
    const auto names = before();
    for (const auto mode : {fs::perms::none, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
        fs::permissions(m_File, mode);
        const int code = AsAnotherAccount([this] {
            PreferenceStore store;
            try {
                store.Open(m_File);
            } catch (const IOException&) {
                return 0;
            }
            return 1;
        });
        EXPECT_EQ(code, 0) << "refused";
        EXPECT_EQ(before(), names) << "nothing set aside, and no side file made";
    }
    // The store needs its permissions back before OnDisk can open it.
    fs::permissions(m_File, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(OnDisk(), (PreferenceStore::Values{{"level", 40}}));
}

TEST_F(PreferencesTest, AnUnwritableOrBusyDataFolderIsRefused)
{
    Files::Write(m_Folder.Path() / "a file", "");
    EXPECT_THAT([&] { OpenDevice({.DataDir = m_Folder.Path() / "a file"}); },
        ThrowsMessage<DeviceError>(HasSubstr("can't save your progress")));

    Files::Write(m_Folder.Path() / "player/lock", "");
    // A flock belongs to the opened file, not to the process, so this second descriptor blocks the
    // device just as another running game would. Closing it below frees the lock.
    const int otherProcess = open((m_Folder.Path() / "player/lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(otherProcess, LOCK_EX), 0);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<DeviceError>(HasSubstr("already running")));

    close(otherProcess);
    Open();
    EXPECT_EQ(DataFolder::Hosted(), m_Folder.Path() / "hosted");
}

} // namespace
} // namespace Testing
