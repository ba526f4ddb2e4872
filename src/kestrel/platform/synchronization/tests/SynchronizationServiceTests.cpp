/*
 * Tests the synchronization service and its backups against in-memory fakes, and checks the order
 * of disk writes on a real preferences file. The fake processor waits a frame inside each save and
 * load, which gives a test room to start a second operation or change a value while the first is
 * under way. The fixture records service events as strings, so a test can compare whole sequences.
 * Tests call Init themselves, because some need the feature disabled first.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/PreferenceStore.h"
#include "engine/device/Preferences.h"
#include "kestrel/platform/synchronization/SynchronizationService.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Synchronization;
using namespace Kestrel::Platform::Synchronization::Backup;

// Counts the calls it gets. Each snapshot is the next number, starting from 1, and is ready
// without a wait.
struct FakeCollector : ISynchronizationDataCollector {
    void Init() override { ++Inits; }
    Task<std::any> CreateSnapshot() override { return TaskFromResult(std::any(++Snapshots)); }
    void RemoveSnapshot(const std::any&, bool deleteSnapshotData) override { Removed.push_back(deleteSnapshotData); }
    void StateLoaded() override { ++Loaded; }

    int Inits = 0;
    int Snapshots = 0;
    int Loaded = 0;
    std::vector<bool> Removed;
};

/// Answers after a frame; a load makes a backup first, as the real one does.
struct FakeProcessor : Owner, ISynchronizationDataProcessor {
    explicit FakeProcessor(ISynchronizationBackupService& backup) : Backup(backup) {}
    void Init() override {}
    Task<SynchronizationResult> SaveState(std::string stateId, std::any) override
    {
        // Without this wait a save would finish inside the call, and no second save could overlap
        // it.
        co_await Wait::NextFrame();
        co_return SynchronizationResult{stateId, SaveStatus, {}, {}};
    }
    Task<SynchronizationResult> LoadState(std::string stateId) override
    {
        // Made before the wait, so the copy is in place by the time the calling test goes on.
        Backup.MakeBackup(std::any());
        co_await Wait::NextFrame();
        // Throwing ahead of DeleteBackup leaves the backup for the service to restore.
        if (FailLoad)
            throw Exception("the database went away");
        Backup.DeleteBackup();
        co_return SynchronizationResult{stateId, SynchronizationResultStatus::Success, {}, {}};
    }

    ISynchronizationBackupService& Backup;
    SynchronizationResultStatus SaveStatus = SynchronizationResultStatus::Success;
    bool FailLoad = false;
};

// Backs up a single number, so a test can change Value and see whether the old one returns.
struct CopyProcessor : ISynchronizationBackupProcessor {
    std::string ProcessorId() const override { return "Copy"; }
    Json MakeBackup(const std::any&) override { return Json::Object({{"value", Value}}); }
    void RestoreBackup(const Json& backup) override { Value = backup["value"].AsInt(); }
    void DeleteBackup(const Json&) override { ++Deleted; }

    int Value = 1;
    int Deleted = 0;
};

class SynchronizationServiceTest : public FeatureTest {
protected:
    SynchronizationServiceTest()
    {
        // One event is noted before the work and one after it, so overlapping saves would show as
        // two WillSave in a row.
        m_Service.StateWillBeSaved.Subscribe(this, [this](const std::string&) { m_Events.push_back("WillSave"); });
        m_Service.PostStateSaved.Subscribe(this, [this](const SynchronizationResult&) { m_Events.push_back("Saved"); });
        m_Service.StateLoaded.Subscribe(this,
            [this](const SynchronizationResult& result) { m_Events.push_back(Format("Loaded {0}", result.Status)); });
        m_Backup.AddBackupProcessor(m_Copy);
    }

    void Init(bool enabled = true)
    {
        const SynchronizationServiceSettings settings{enabled, false};
        m_Service.Init(&settings);
    }

    // Declaration order matters: members are built from top to bottom, and the backup service, the
    // processor and the service each take ones above them.
    std::shared_ptr<SynchronizationBackupServiceStorage> m_Storage = SynchronizationBackupServiceStorage::LoadModel();
    SynchronizationBackupService m_Backup{LoggerCreator::ForChannel("SyncBackupService"), m_Storage};
    FakeCollector m_Collector;
    FakeProcessor m_Processor{m_Backup};
    CopyProcessor m_Copy;
    SynchronizationService m_Service{LoggerCreator::ForChannel("SyncService"), m_Backup, m_Collector, m_Processor};
    std::vector<std::string> m_Events;
};

TEST_F(SynchronizationServiceTest, RefusalsComeAtOnceAndRaiseNothing)
{
    Init(false);
    EXPECT_EQ(Await(m_Service.SaveState("state")).Error, "Feature disabled");
    EXPECT_EQ(m_Collector.Inits, 0);

    // A second Init switches the feature on, which shows that a disabled one leaves the service
    // usable.
    Init();
    const auto running = m_Service.SaveState("state");
    const auto refused = m_Service.SaveState("");
    ASSERT_TRUE(refused.IsCompleted()) << "Even while another save runs";
    EXPECT_EQ(refused.Result().Error, "StateId is null or empty");
    EXPECT_TRUE(refused.Result().StateId.empty());
    Await(running);
    // One pair, from the running save: neither refusal added an event.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"WillSave", "Saved"}));
}

TEST_F(SynchronizationServiceTest, SavesOfOneFrameRunOneAfterTheOtherAndOnlySuccessForgetsTheKeys)
{
    Init();
    m_Processor.SaveStatus = SynchronizationResultStatus::NeedReload;
    const auto first = m_Service.SaveState("state");
    const auto second = m_Service.SaveState("state");
    // Awaiting the second is enough, since it cannot start before the first has ended.
    Await(second);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"WillSave", "Saved", "WillSave", "Saved"}));
    EXPECT_EQ(m_Collector.Removed, (std::vector<bool>{false, false}));
    m_Processor.SaveStatus = SynchronizationResultStatus::Success;
    Await(m_Service.SaveState("state"));
    EXPECT_EQ(m_Collector.Removed.back(), true);
}

TEST_F(SynchronizationServiceTest, AFailedLoadPutsTheBackupBack)
{
    Init();
    m_Processor.FailLoad = true;
    m_Log.ExpectError("Error while loading state, StateId [state]: the database went away");
    m_Copy.Value = 1;
    // The call runs as far as the processor's wait before it returns, so the backup already holds
    // 1 when Value becomes 2 below.
    const auto load = m_Service.LoadState("state");
    m_Copy.Value = 2; // What the load wrote.
    const auto result = Await(load);
    EXPECT_EQ(result.Status, SynchronizationResultStatus::Fail);
    EXPECT_EQ(m_Copy.Value, 1);
    EXPECT_FALSE(m_Backup.HasBackup());
    EXPECT_EQ(m_Events.back(), "Loaded Fail");
    EXPECT_EQ(m_Collector.Loaded, 0);
}

TEST_F(SynchronizationServiceTest, ABackupLeftByAKillIsRestoredAtTheNextStartOnlyWhenEnabled)
{
    // Called directly, this leaves what a load killed after its backup would leave: a record with
    // Value 1.
    m_Backup.MakeBackup(std::any());
    m_Copy.Value = 5;
    // Disabled, Init must not touch the backup: Value stays 5 and the record stays.
    Init(false);
    EXPECT_TRUE(m_Backup.HasBackup());
    EXPECT_EQ(m_Copy.Value, 5);

    // Enabled, Init takes Value from 5 back to 1 and saves the record empty.
    Init();
    EXPECT_FALSE(m_Backup.HasBackup());
    EXPECT_EQ(m_Copy.Value, 1);
    EXPECT_EQ(Stored<SynchronizationBackupServiceStorage>(), R"({"m_Backup":[]})");
}

TEST_F(SynchronizationServiceTest, AnUnknownProcessorsBackupIsSkippedAndTheOthersRestored)
{
    // The unknown entry comes first, so the test proves that the loop goes past it: Value moves
    // from 1 to 7.
    m_Storage->Backup() = {{"Gone", Json::Object()}, {"Copy", Json::Object({{"value", 7}})}};
    m_Log.ExpectError("There is a backup for Gone but no processor registered");
    EXPECT_TRUE(m_Backup.RestoreBackup().Success);
    EXPECT_EQ(m_Copy.Value, 7);
}

/// Copies an entry aside in the player's store and saves, as the cloud save's own processor does.
struct StoreCopyProcessor : ISynchronizationBackupProcessor {
    std::string ProcessorId() const override { return "StoreCopy"; }
    Json MakeBackup(const std::any&) override
    {
        Preferences::CopyValue("coins", "__Backup__coins");
        // On its own this save would put the copy on the disk at once; inside the backup service's
        // joint save it has to wait for the record.
        Preferences::Save();
        return Json::Object({{"key", "coins"}});
    }
    void RestoreBackup(const Json&) override {}
    void DeleteBackup(const Json&) override
    {
        Preferences::DeleteKey("__Backup__coins");
        Preferences::Save();
    }
};

/// Notes what a kill at its turn would leave on the disk.
struct DiskWitness : ISynchronizationBackupProcessor {
    std::string ProcessorId() const override { return "Witness"; }
    Json MakeBackup(const std::any&) override
    {
        Seen = OnDisk();
        // An empty object and not null: a null would get no entry in the record, and DeleteBackup
        // would then pass this processor by.
        return Json::Object();
    }
    void RestoreBackup(const Json&) override {}
    void DeleteBackup(const Json&) override { Seen = OnDisk(); }
    PreferenceStore::Values OnDisk() const
    {
        // A fresh store opened on the file shows what is written there, not what Preferences holds
        // in memory.
        PreferenceStore store;
        store.Open(File);
        return store.All();
    }

    std::filesystem::path File;
    PreferenceStore::Values Seen;
};

TEST_F(SynchronizationServiceTest, ABackupsCopiesReachTheDiskOnlyWithTheRecordThatNamesThem)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    const std::string record = Kestrel::Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey<
        SynchronizationBackupServiceStorage>();
    StoreCopyProcessor copy;
    DiskWitness witness;
    witness.File = folder.Path() / "player/preferences.db";
    SynchronizationBackupService backup(LoggerCreator::ForChannel("SyncBackupService"), m_Storage);
    backup.AddBackupProcessor(copy);
    // Registered last, the witness looks after the other processor has copied and saved, yet
    // before the joint save ends.
    backup.AddBackupProcessor(witness);
    Preferences::SetInt("coins", 40);
    Preferences::Save();

    // A kill after the copy and before its record was saved left a copy that no later start knew of.
    ASSERT_TRUE(backup.MakeBackup(std::any()).Success);
    EXPECT_FALSE(witness.Seen.contains("__Backup__coins"));
    const auto made = witness.OnDisk();
    EXPECT_TRUE(made.contains("__Backup__coins"));
    EXPECT_THAT(std::get<std::string>(made.at(record)), ::testing::HasSubstr("StoreCopy"));

    backup.DeleteBackup();
    EXPECT_TRUE(witness.Seen.contains("__Backup__coins")) << "Still named by its record at that moment";
    const auto deleted = witness.OnDisk();
    EXPECT_FALSE(deleted.contains("__Backup__coins"));
    EXPECT_THAT(std::get<std::string>(deleted.at(record)), ::testing::Not(::testing::HasSubstr("StoreCopy")));
}

} // namespace
} // namespace Testing
