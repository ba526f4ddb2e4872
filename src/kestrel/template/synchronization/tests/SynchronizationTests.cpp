#include "engine/device/DataFolder.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "kestrel/platform/synchronization/SynchronizationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/preferenceswrapper/PreferencesWrapperInitializationCommand.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationBackupProcessor.h"
#include "kestrel/template/synchronization/SynchronizationCommands.h"
#include "kestrel/template/userstate/UserStateSaveModelObserver.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {

using namespace Kestrel::Platform::Synchronization;
using namespace Kestrel::Template::Synchronization;
using Hosted::DocumentDatabase::Peek;
using Hosted::DocumentDatabase::PeekCollection;
using ::testing::ElementsAre;

// In the stored text c goes under "C" and d under its own name, so the defaults read
// {"C":2,"d":3}. The differing name lets the filter tests tell a member's name from its stored
// one.
struct SyncTestInner {
    int c = 2;
    int d = 3;
    RECORD(As("C", c), d)
};

// With its defaults the model is stored as {"a":1,"b":{"C":2,"d":3},"E":4}. Tests compare this
// text exactly, so a change to a default, a stored name or the order in RECORD breaks them.
class SyncTestModel : public Kestrel::BaseSaveModel<SyncTestModel> {
public:
    // SetA stores the model by itself, in a single write. B and E are plain fields: a change to
    // them reaches the preferences only with a call of Save.
    SAVED_PROPERTY(int, A, 1)
    SyncTestInner B;
    int E = 4;

    RECORD(As("a", m_A), As("b", B), E)
};

// The counterpart that stays on the device: its key must not show up in a snapshot, and a load
// must neither replace its entry nor hold back its saves.
class SyncLocalTestModel : public Kestrel::BaseSaveModel<SyncLocalTestModel> {
public:
    SAVED_PROPERTY(int, X, 0)
    bool CanBeSynced() const override { return false; }

    RECORD(m_X)
};

namespace {

constexpr auto StateId = "state-a";
// The storage key takes the type's name without its namespace, while the filters in the config
// name the same model as Testing::SyncTestModel or SyncTestModel.
const std::string TestKey = "UserModel-SyncTestModel";

// Returns the document's D as dumped JSON, so a text comes back in quotes with its inner quotes
// escaped, and the number 12 as plain 12. A missing document gives none without quotes, which no
// dumped text can equal.
std::string Entry(const std::string& key)
{
    const auto fields = Peek(std::string("SyncProgress/") + StateId + "/State/" + key);
    return fields ? (*fields)["D"].Dump() : "none";
}

/// The synchronisation as the main pipeline starts it, against the stand-in database, signed in as `StateId`.
class SynchronizationTest : public FeatureTest {
protected:
    // The sign-in decides which state the database serves: as state-a the tests can reach that
    // state, while a load of state-b is refused.
    SynchronizationTest()
    {
        // Bound by reference, so a test can still set a filter in m_Config after this, as long as
        // it does so before the commands that read it run.
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        Hosted::DocumentDatabase::Serve();
        Await(
            Hosted::Backend::BackendAuth::Current().SignInWithCustomToken(Hosted::Backend::IssueCustomToken(StateId)));
    }

    // The service's command stands last because the service restores a leftover backup as it
    // starts, which takes the backup service and the backup processor that the commands before it
    // bind.
    void StartSynchronization()
    {
        Start<Kestrel::Template::PreferencesWrapper::PreferencesWrapperInitializationCommand,
            Kestrel::Template::UserState::UserStateSaveModelObserverInitCommand,
            SynchronizationBackupServiceInitCommand, SynchronizationImplementationsInitCommand,
            SynchronizationServiceInitCommand>();
    }

    // Kept apart from StartSynchronization so that a test can load and change models in between,
    // as features do during a start. The filters are filled before the collector is marked ready,
    // so even the first snapshot is filtered.
    void MarkReady()
    {
        Start<SynchronizationImplementationsFillFiltersCommand, SynchronizationImplementationsMarkCollectorReady>();
    }

    ISynchronizationServiceExtended& Service() { return m_Container.Resolve<ISynchronizationServiceExtended>(); }
    ISynchronizationDataCollector& Collector() { return m_Container.Resolve<ISynchronizationDataCollector>(); }

    // Call it only after MarkReady: the cast throws if the collector hands back anything but its
    // own snapshot type. Each call also raises the sync number and leaves a snapshot pending until
    // RemoveSnapshot gets it.
    SaveModelSynchronizationDataCollectorSnapshot Snapshot()
    {
        return std::any_cast<SaveModelSynchronizationDataCollectorSnapshot>(Await(Collector().CreateSnapshot()));
    }

    // Reads the marks from the stored entry and not from the collector's memory, so it shows what
    // a kill at this moment would leave. Marks of models first seen in the current frame are not
    // in it yet.
    std::set<std::string> Modified() const
    {
        return FromJson<std::set<std::string>>(
            Json::Parse(Stored<SaveModelSynchronizationDataCollectorStorage>())["m_ModifiedKeys"]);
    }

    TestConfigService m_Config;
};

TEST_F(SynchronizationTest, AFreshInstallSendsEverySynchronisedModelOnceAndThenOnlyWhatChanged)
{
    // Belongs to the SaveState below that comes before MarkReady: the collector logs this and
    // gives no usable snapshot, which the service then reports as an invalid snapshot type.
    m_Log.ExpectError("Collector is not ready to CreateSnapshot");
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    const auto local = SyncLocalTestModel::LoadModel();
    // A real change to the local model, so that its absence from the exact set of keys below comes
    // from CanBeSynced and not from an untouched value.
    local->SetX(3);
    EXPECT_EQ(Await(Service().SaveState(StateId)).Error, "Invalid snapshot type") << "Before the collector is ready";

    MarkReady();
    const auto first = Snapshot();
    // The collector's own two storages are saved models as well and travel with the state. The
    // comparison is exact, so a further synchronised model in the start would show up here.
    EXPECT_EQ(first.ModifiedKeys,
        (std::set<std::string>{TestKey, "UserModel-SaveModelSynchronizationDataCollectorSyncNumberStorage",
            "UserModel-SaveModelSynchronizationDataCollectorTrackOnceStorage"}));
    // Reports the snapshot as sent, which clears the marks of its keys. Taking the snapshot alone
    // clears nothing.
    Collector().RemoveSnapshot(first, true);
    // Raising the number changes the storage that holds it, so that storage's key is marked anew
    // by every snapshot, even when no model has changed.
    EXPECT_TRUE(Snapshot().ModifiedKeys.contains("UserModel-SaveModelSynchronizationDataCollectorSyncNumberStorage"))
        << "Each snapshot counts on";
    EXPECT_FALSE(Snapshot().ModifiedKeys.contains(TestKey)) << "Unchanged since it was sent";
    model->SetA(2);
    EXPECT_TRUE(Snapshot().ModifiedKeys.contains(TestKey));
}

// The game sees its models first by the dozen as it starts: their marks are stored in one save at the end of the
// frame. A kill before then loses none, since the next start sees them first again.
TEST_F(SynchronizationTest, ModelsSeenFirstInOneFrameAreMarkedInOneSave)
{
    // The frames stepped here let the start store its own marks first; otherwise their save would
    // be counted with the one under test.
    StartSynchronization();
    StepFrames();
    const auto saves = [this] { return m_Log.Count("SaveModelSynchronizationDataCollectorStorage saved"); };
    const int before = saves();
    const std::set<std::string> seen{"UserModel-SeenA", "UserModel-SeenB", "UserModel-SeenC"};
    // Raises the load event by hand for three keys, which spares the test three model types. All
    // three fall in one frame, as nothing steps the frames in between.
    for (const std::string& key : seen)
        Kestrel::Platform::SerializableUserModel::UserModelEvents::Current().StorageKeyLoaded.SafeInvoke({true, key});
    EXPECT_FALSE(Modified().contains("UserModel-SeenA")) << "Before the end of the frame";

    StepFrames();
    std::set<std::string> marked = Modified();
    // The start's own models may be marked too, so everything but the three keys is dropped before
    // the comparison.
    std::erase_if(marked, [&](const std::string& key) { return !seen.contains(key); });
    EXPECT_EQ(marked, seen);
    EXPECT_EQ(saves() - before, 1);
}

// A kill between two writes must not leave a model's new value on the disk without its mark for the next save.
TEST_F(SynchronizationTest, AChangedModelReachesTheDiskInTheSameWriteAsItsMarkForTheCloud)
{
    const Files::TemporaryFolder folder;
    OpenDevice({.DataDir = folder.Path()});
    StartSynchronization();
    MarkReady();
    const auto model = SyncTestModel::LoadModel();
    StepFrames();
    // Clears the mark that the model got when it was first seen. If it stayed, the check at each
    // write would find the key marked whatever SetA did, hence the assertion that follows.
    Collector().RemoveSnapshot(Snapshot(), true);
    ASSERT_FALSE(Modified().contains(TestKey));

    std::vector<bool> markedAtEachWrite;
    // Looks at the stored marks at the very moment of each write, which is the state a kill right
    // after that write would leave.
    Preferences::Written().Subscribe(this, [&] { markedAtEachWrite.push_back(Modified().contains(TestKey)); });
    model->SetA(2);
    Preferences::Written().Unsubscribe(this);
    // Demands one write as well as the mark in it: a value stored first and its mark second would
    // give false, true.
    EXPECT_THAT(markedAtEachWrite, ElementsAre(true));
}

TEST_F(SynchronizationTest, AKeyChangedDuringItsSaveStaysForTheNextAndAFailedSaveKeepsAll)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    MarkReady();
    // Both snapshots hold the model's key with its old value, since the first is still pending
    // when the second is taken.
    const auto first = Snapshot();
    const auto second = Snapshot();
    model->SetA(5); // While both are pending.
    // The first snapshot went out with the value from before the change, so its success must not
    // clear the mark. The same holds for the second one below.
    Collector().RemoveSnapshot(first, true);
    EXPECT_TRUE(Modified().contains(TestKey));
    Collector().RemoveSnapshot(second, true);
    EXPECT_TRUE(Modified().contains(TestKey)) << "Taken out of the second snapshot too";

    // This snapshot is taken after the change and so holds the new value; only its failure keeps
    // the mark.
    const auto failed = Snapshot();
    Collector().RemoveSnapshot(failed, false);
    EXPECT_TRUE(Modified().contains(TestKey));
    // A failed save uses up its number: the next snapshot counts on from it and does not take the
    // same number again.
    EXPECT_EQ(Snapshot().SyncNumber, failed.SyncNumber + 1);
}

TEST_F(SynchronizationTest, KeysOfModelsNoLongerLoadedAndFilteredKeysStayHome)
{
    // Stored before the start, as an earlier run would have left it: a marked key and a custom
    // type for a model that nothing loads in this run. Neither may reach the snapshot.
    Store<SaveModelSynchronizationDataCollectorStorage>(
        R"({"m_ModifiedKeys":["UserModel-Gone"],"m_CustomTypes":{"Gone":2}})");
    // The filter takes the type's name with its namespace. The second name matches no type and
    // must not keep the first from working. It has to be set before MarkReady, whose command fills
    // the filters.
    m_Config.Set("SynchronizationCollectorFilter", R"({"Filters":["Testing::SyncTestModel", "Nowhere::Model"]})");
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    MarkReady();
    model->SetA(9);
    const auto snapshot = Snapshot();
    EXPECT_FALSE(snapshot.ModifiedKeys.contains("UserModel-Gone"));
    EXPECT_TRUE(snapshot.CustomTypes.empty());
    EXPECT_FALSE(snapshot.ModifiedKeys.contains(TestKey));
    // The filter works on the snapshot and not on the marks, so the change is not lost: it can
    // still go out once the filter no longer names the model.
    EXPECT_TRUE(Modified().contains(TestKey)) << "A filtered key stays modified";

    auto& collector = m_Container.Resolve<ISaveModelSynchronizationDataCollector>();
    collector.RegisterCustomKeyChanged("Counter", SaveModelSynchronisationDataCollectorDataType::Int);
    // A second registration with another type does not replace the first while the key is pending,
    // so the snapshot names Int.
    collector.RegisterCustomKeyChanged("Counter", SaveModelSynchronisationDataCollectorDataType::Float);
    EXPECT_EQ(Snapshot().CustomTypes.at("Counter"), SaveModelSynchronisationDataCollectorDataType::Int);
}

TEST_F(SynchronizationTest, ASaveWritesEachKeyWithItsTypeAndTheSyncNumber)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    model->Save();
    MarkReady();
    Preferences::SetInt("Counter", 12);
    Preferences::SetFloat("Ratio", 0.5f);
    auto& collector = m_Container.Resolve<ISaveModelSynchronizationDataCollector>();
    collector.RegisterCustomKeyChanged("Counter", SaveModelSynchronisationDataCollectorDataType::Int);
    collector.RegisterCustomKeyChanged("Ratio", SaveModelSynchronisationDataCollectorDataType::Float);
    // Registered without a value in the preferences. The save must not fail on it; it sends an
    // empty object, as the entry checked below shows.
    collector.RegisterCustomKeyChanged("Missing", SaveModelSynchronisationDataCollectorDataType::Json);

    EXPECT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    // The model's D is a text that holds JSON, not a nested object, hence the outer quotes and the
    // escapes. Custom numbers go as plain numbers.
    EXPECT_EQ(Entry(TestKey), R"("{\"a\":1,\"b\":{\"C\":2,\"d\":3},\"E\":4}")");
    EXPECT_EQ(Entry("Counter"), "12");
    EXPECT_EQ(Entry("Ratio"), "0.5");
    EXPECT_EQ(Entry("Missing"), R"("{}")");
    EXPECT_EQ((*Peek("SyncProgress/state-a/State/Counter"))["T"].AsString(), "Int");
    // Only custom keys carry T with their type. A model's entry goes without it.
    EXPECT_FALSE(Peek("SyncProgress/state-a/State/" + TestKey)->Contains("T"));
    EXPECT_EQ((*Peek("SyncProgress/state-a"))["N"].AsLong(), 1);
    // The sync number's own key, marked by the snapshot itself, is cleared with the others, so
    // nothing is left to send.
    EXPECT_TRUE(Modified().empty());
}

TEST_F(SynchronizationTest, TheCloudsFlagsRefuseASaveAndKeepItsKeys)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    MarkReady();
    // Both flags are set at once to show their order: the forced reload wins over the move, and
    // the result then names the current state and not state-b.
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"F", true}, {"M", "state-b"}}));
    auto result = Await(Service().SaveState(StateId));
    EXPECT_EQ(result.Status, SynchronizationResultStatus::NeedReload);
    EXPECT_EQ(result.MigrationStateId, StateId);
    EXPECT_EQ(Entry(TestKey), "none");

    // Poke merges its fields into the document: M stays as set above, so with F off the move to
    // state-b comes to light.
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"F", false}}));
    result = Await(Service().SaveState(StateId));
    EXPECT_EQ(result.Status, SynchronizationResultStatus::NeedMigration);
    EXPECT_EQ(result.MigrationStateId, "state-b");
    // Two refused saves have taken snapshots by now, and neither may have cleared the model's
    // mark.
    EXPECT_TRUE(Modified().contains(TestKey));

    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"M", ""}}));
    EXPECT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
}

/// The stand-in database, whose commits can be made to fail from a given one on, before they land or after.
class FailingCommits final : public Owner,
                             public IFirebaseAndSaveModelSynchronisationFirestoreAdapter,
                             public Hosted::DocumentDatabase::IDocumentDatabase {
public:
    void Init() override { m_Database = Hosted::DocumentDatabase::DefaultInstance(); }
    bool IsInitialized() const override { return m_Database != nullptr; }
    // Hands out this object and not the real database, so each commit of the synchronisation
    // passes through the Commit below. Reads and field deletions are passed straight on.
    Hosted::DocumentDatabase::IDocumentDatabase& Database() override { return *this; }

    Task<> Commit(std::vector<Hosted::DocumentDatabase::DocumentWrite> writes) override
    {
        // Counts down to the failing commit: with FailFrom at 2 the first commit brings it to 1
        // and lands, the second brings it to 0 and fails. At 0 the countdown rests, so later
        // commits land again without a reset.
        const bool fails = FailFrom > 0 && --FailFrom == 0;
        // Thrown before the paths are noted and before the database gets the writes, so neither
        // Written nor the cloud shows a trace of this commit.
        if (fails && !FailAfterLanding)
            throw Hosted::DocumentDatabase::DatabaseException("The connection was lost");
        // The paths have to be noted before the commit, since the writes are moved into it.
        for (const auto& write : writes)
            Written.insert(write.Path);
        co_await m_Database->Commit(std::move(writes));
        if (fails)
            throw Hosted::DocumentDatabase::DatabaseException("The connection was lost");
    }
    Task<std::optional<Json>> GetDocument(std::string path) override { return m_Database->GetDocument(path); }
    Task<std::vector<Hosted::DocumentDatabase::Document>> GetCollection(std::string path) override
    {
        return m_Database->GetCollection(path);
    }
    Task<> DeleteField(std::string path, std::string field) override { return m_Database->DeleteField(path, field); }

    /// The commit that fails first, counted from now: 1 is the next; 0 fails none.
    int FailFrom = 0;
    /// Whether that commit lands before it fails, as when the device is ended before it hears the answer.
    bool FailAfterLanding = false;
    /// The documents of the commits that landed, since the test last cleared them.
    std::set<std::string> Written;

private:
    // Null until Init has run, so the calls that pass on to it need Init first; IsInitialized
    // tells whether that has happened. The object does not own it.
    Hosted::DocumentDatabase::IDocumentDatabase* m_Database = nullptr;
};

// One real device with its own folder; the other exists only as documents poked into the cloud.
// The fixture ends ready to save, with the model stored and its first save still to come.
class SynchronizationOfTwoDevicesTest : public SynchronizationTest {
protected:
    SynchronizationOfTwoDevicesTest()
    {
        // On the disk, where a kill leaves only what was written.
        OpenDevice({.DataDir = m_Folder.Path(), .HostedDir = DataFolder::Hosted()});
        // Bound before the start, so that the processor finds this adapter when the commands
        // resolve it.
        m_Container.Bind<IFirebaseAndSaveModelSynchronisationFirestoreAdapter>().FromReference(m_Database);
        StartSynchronization();
        m_Model = SyncTestModel::LoadModel();
        m_Model->Save();
        MarkReady();
    }

    // Writes the value and then registers the key, which marks it and names its type. A key that
    // is only written would go without the type that the save needs.
    void Change(const std::string& key, int value)
    {
        Preferences::SetInt(key, value);
        m_Container.Resolve<ISaveModelSynchronizationDataCollector>().RegisterCustomKeyChanged(
            key, SaveModelSynchronisationDataCollectorDataType::Int);
    }

    /// Another device's progress, saved with these fields of the sync document.
    static void OtherDevice(const Json& fields)
    {
        // The fields are merged into the sync document, so those left out keep this device's
        // values. With N alone, W still names this device's last save.
        Hosted::DocumentDatabase::Poke("SyncProgress/state-a", fields);
        Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/" + TestKey, Json::Object({{"D", R"({"a":9})"}}));
    }

    /// The saves that sent the whole state.
    int WholeSaves() const { return m_Log.Count("holds no progress that this device saved or loaded last"); }

    const Files::TemporaryFolder m_Folder;
    // The model's entry with its defaults, in the form that Entry returns: a quoted text with
    // escapes.
    const std::string m_Mine = R"("{\"a\":1,\"b\":{\"C\":2,\"d\":3},\"E\":4}")";
    FailingCommits m_Database;
    std::shared_ptr<SyncTestModel> m_Model;
};

// Two devices on one state. A save carries what changed on its device since its last save: over another device's
// save it would leave the cloud holding part of each, and the whole state would throw the other's progress away.
TEST_F(SynchronizationOfTwoDevicesTest, ASaveOverAnotherDevicesSaveIsRefusedUntilTheDeviceHasLoadedIt)
{
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    EXPECT_EQ(WholeSaves(), 1) << "The state is new";
    Change("Counter", 2);
    // Drops the paths of the whole save, so that the set below shows only what the second save
    // wrote.
    m_Database.Written.clear();
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    // A partial save still writes three documents for one changed key: the sync document, the key
    // itself, and the sync number's storage, which every snapshot marks.
    EXPECT_EQ(m_Database.Written,
        (std::set<std::string>{"SyncProgress/state-a", "SyncProgress/state-a/State/Counter",
            "SyncProgress/state-a/State/UserModel-SaveModelSynchronizationDataCollectorSyncNumberStorage"}))
        << "The state holds this device's last save";

    struct Case {
        const char* What;
        std::function<void()> Between;
    };
    // The first case changes both N and W, the second only N. A check of W alone would miss the
    // second.
    const Case cases[] = {
        {"another device's save", [] { OtherDevice(Json::Object({{"N", 40}, {"W", "other-device"}})); }},
        // It writes its sync number and leaves the mark of this device's last save.
        {"a save of a device of an older version", [] { OtherDevice(Json::Object({{"N", 41}})); }},
    };
    for (const auto& [what, between] : cases) {
        SCOPED_TRACE(what);
        between();
        // A copy from before the refused save, so that the comparison covers every field of the
        // sync document, N and W among them.
        const auto cloud = *Peek("SyncProgress/state-a");
        Change("Counter", 3);
        const auto refused = Await(Service().SaveState(StateId));
        EXPECT_EQ(refused.Status, SynchronizationResultStatus::NeedReload);
        EXPECT_EQ(refused.MigrationStateId, StateId);
        EXPECT_EQ(refused.Error, SynchronizationConstants::Errors::SavedByAnotherDevice);
        EXPECT_EQ(*Peek("SyncProgress/state-a"), cloud);
        EXPECT_EQ(Entry(TestKey), R"("{\"a\":9}")");
        EXPECT_EQ(Entry("Counter"), "2");
        EXPECT_TRUE(Modified().contains("Counter")) << "Kept for a save after the load";

        // The load takes the other device's save up, and the saves after it go on from it.
        ASSERT_TRUE(Await(Service().LoadState(StateId)).IsSuccess());
        EXPECT_EQ(Preferences::GetString(TestKey), R"({"a":9})");
        // Counted after the load: having taken up the other device's state, this device needs no
        // whole save, and the count must stay the same.
        const int whole = WholeSaves();
        Change("Counter", 4);
        ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
        EXPECT_EQ(Entry("Counter"), "4");
        // Counter was the only change after the load, so the model's entry must remain as the
        // other device saved it.
        EXPECT_EQ(Entry(TestKey), R"("{\"a\":9}")");
        EXPECT_EQ(WholeSaves(), whole);
        // Puts the cloud's Counter back to 2, the value that the next round expects to find
        // untouched after its refused save.
        Change("Counter", 2);
        ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    }

    // A device that knows nothing of its saves, as one of a version before the marks, or whose entry can't be read,
    // can't tell another device's save from its own: it sends its whole state.
    for (const char* entry : {"", "{\"StateId\":"}) {
        SCOPED_TRACE(entry);
        Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"N", 50}, {"W", "unknown"}}));
        // The cloud gets 7 while the device holds 9 from the load above, so a whole save can be
        // told from a partial one: only the whole one brings the 9 back.
        Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/" + TestKey, Json::Object({{"D", R"({"a":7})"}}));
        // Two ways for the device to know nothing: the entry is gone, or it holds JSON cut off in
        // the middle, which must count as gone and not fail the save.
        if (*entry)
            Preferences::SetString("SynchronizationLastContact", entry);
        else
            Preferences::DeleteKey("SynchronizationLastContact");
        Change("Counter", 5);
        const int whole = WholeSaves();
        ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
        EXPECT_EQ(WholeSaves(), whole + 1);
        EXPECT_EQ(Entry(TestKey), R"("{\"a\":9}")") << "The device's own, loaded above";
        EXPECT_EQ(Entry("Counter"), "5");
        Change("Counter", 6);
        ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
        EXPECT_EQ(WholeSaves(), whole + 1) << "And knows its save from then on";
    }

    // The device's last whole save or load was of another state, as after a sign-in that moved it: the collector
    // counts what changed since then, so its save into this state sends the whole state, though the cloud shows this
    // device's own last save here.
    auto contacts = *SynchronizationContacts::Parse(Preferences::GetString("SynchronizationLastContact"));
    // Only Whole is changed. The note for state-a still matches the cloud, so a check of that note
    // alone would let a partial save through.
    contacts.Whole = "state-b";
    Preferences::SetString("SynchronizationLastContact", contacts.Dump());
    const int whole = WholeSaves();
    Change("Counter", 7);
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    EXPECT_EQ(WholeSaves(), whole + 1);
}

// What this device saved is its own, however the save ended: it was cut short between its batches, or the device was
// ended after a commit landed and before it noted the save as done.
TEST_F(SynchronizationOfTwoDevicesTest, ASaveCutShortOrEndedAfterItsCommitLandedStaysTheDevicesOwn)
{
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    // More keys than one batch takes: the model's entry goes in the second.
    for (int key = 0; key < 480; ++key)
        Change("Key" + std::to_string(1000 + key), key);
    // The snapshot's keys are a sorted set and "UserModel-" comes after "Key", so the model goes
    // behind the 480 keys. Counting the names from 1000 gives them equal length, which makes
    // Key1000 the first of them.
    m_Model->SetA(5);
    // The first batch lands and the second is lost, which leaves the cloud holding part of a save.
    m_Database.FailFrom = 2;
    m_Log.ExpectError("The connection was lost");
    EXPECT_FALSE(Await(Service().SaveState(StateId)).IsSuccess());
    ASSERT_EQ(Entry("Key1000"), "0") << "The first batch landed";
    EXPECT_EQ(Entry(TestKey), m_Mine);
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    EXPECT_EQ(Entry(TestKey), R"("{\"a\":5,\"b\":{\"C\":2,\"d\":3},\"E\":4}")") << "The next save completes it";
    // Only the very first save was whole: the device recognised the half-written state as its own
    // and sent no more than its marked keys.
    EXPECT_EQ(WholeSaves(), 1);

    for (const int batches : {1, 2}) {
        SCOPED_TRACE(Format("{0} batches", batches));
        // One key makes a save of one batch, 480 keys one of two. The values start at 10 or 20 to
        // differ from those sent before: Key1001 goes from 1 to 21 in the second round.
        for (int key = 0; key < (batches == 1 ? 1 : 480); ++key)
            Change("Key" + std::to_string(1000 + key), batches * 10 + key);
        // The failing commit is the last of its save, so everything has landed and only the answer
        // is missing.
        m_Database.FailFrom = batches;
        m_Database.FailAfterLanding = true;
        EXPECT_FALSE(Await(Service().SaveState(StateId)).IsSuccess());
        m_Database.FailFrom = 0;
        Change("Counter", batches);
        m_Database.Written.clear();
        ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess()) << "Not taken for another device's";
        EXPECT_TRUE(m_Database.Written.contains("SyncProgress/state-a/State/Counter"));
        // The model has not changed since its own save, so its entry appearing here would mean a
        // whole save, or marks that were kept too widely.
        EXPECT_FALSE(m_Database.Written.contains("SyncProgress/state-a/State/" + TestKey))
            << "Only what changed since, and what did not land for certain";
        EXPECT_EQ(WholeSaves(), 1);
    }

    // A save that landed unheard, then one that fails before it lands: the first stays the device's own.
    Change("Counter", 7);
    m_Database.FailFrom = 1;
    m_Database.FailAfterLanding = true;
    EXPECT_FALSE(Await(Service().SaveState(StateId)).IsSuccess());
    Change("Counter", 8);
    // This failure leaves the cloud with the mark of the save before it. The device must therefore
    // still know that earlier unheard save after noting a new attempt; with only the latest
    // attempt noted, it would refuse its own state.
    m_Database.FailFrom = 1;
    m_Database.FailAfterLanding = false;
    EXPECT_FALSE(Await(Service().SaveState(StateId)).IsSuccess());
    m_Database.FailFrom = 0;
    EXPECT_TRUE(Await(Service().SaveState(StateId)).IsSuccess()) << "Not taken for another device's";
}

// The start goes on once the cloud has taken its save: the service tells of that before the save's first write, and
// never of a save that the cloud refuses.
TEST_F(SynchronizationOfTwoDevicesTest, TheServiceTellsOfASaveTakenBeforeItWritesAndOfNoneRefused)
{
    // Keeps a copy of the written paths from each call of SaveAccepted, so the vector's length
    // counts the calls and each set shows what had landed by then.
    std::vector<std::set<std::string>> writtenWhenTaken;
    Owner listening;
    Service().SaveAccepted.Subscribe(&listening, [&](const std::string& state) {
        EXPECT_EQ(state, StateId);
        writtenWhenTaken.push_back(m_Database.Written);
    });
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    // One call, with an empty set: the save was accepted once and before any of its documents was
    // written.
    EXPECT_EQ(writtenWhenTaken, std::vector<std::set<std::string>>{{}});

    struct Case {
        const char* What;
        Json Fields;
    };
    // The cases run in this order on one document, and Poke merges, so each case also turns off
    // the flag of the one before. Otherwise the forced reload would answer for all three.
    const Case cases[] = {
        {"the forced reload", Json::Object({{"F", true}})},
        {"a move", Json::Object({{"F", false}, {"M", "state-b"}})},
        {"another device's save", Json::Object({{"M", ""}, {"N", 40}, {"W", "other-device"}})},
    };
    for (const auto& [what, fields] : cases) {
        SCOPED_TRACE(what);
        Hosted::DocumentDatabase::Poke("SyncProgress/state-a", fields);
        Change("Counter", 3);
        EXPECT_FALSE(Await(Service().SaveState(StateId)).IsSuccess());
        EXPECT_EQ(writtenWhenTaken.size(), 1);
    }
}

// A load replaces the device's progress: the device must count the loaded save as known exactly when its store holds
// the loaded state, whatever moment a kill chooses.
TEST_F(SynchronizationOfTwoDevicesTest, ALoadCountsTheLoadedSaveAsKnownInTheWriteThatEndsIt)
{
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    OtherDevice(Json::Object({{"N", 40}, {"W", "other-device"}}));
    auto& backup = m_Container.Resolve<Kestrel::Platform::Synchronization::Backup::ISynchronizationBackupService>();
    // True once the stored contacts count the other device's save, with its W and N as poked
    // above, as known for this state. An entry that is missing or can't be read counts as not
    // known.
    const auto known = [] {
        const auto contacts = SynchronizationContacts::Parse(Preferences::GetString("SynchronizationLastContact"));
        return contacts && contacts->States.contains(StateId)
            && contacts->States.at(StateId).Holds({"other-device", 40});
    };
    // One line for each write of the preferences, made of three words: whether a backup exists,
    // whose model entry is stored, and whether the loaded save is known.
    std::vector<std::string> writes;
    Owner watching;
    Preferences::Written().Subscribe(&watching, [&] {
        writes.push_back(Format("{0} {1} {2}", backup.HasBackup() ? "backup" : "-",
            Preferences::GetString(TestKey) == R"({"a":9})" ? "loaded" : "own", known() ? "known" : "-"));
    });
    ASSERT_TRUE(Await(Service().LoadState(StateId)).IsSuccess());
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), "- loaded known");
    // While a backup exists any mix will do, since the next start restores it. Without one, only
    // the state before the load and the finished one are allowed: "- loaded -" would make the
    // device refuse the save it holds, and "- own known" would let it save over progress it never
    // took up.
    for (const std::string& write : writes)
        EXPECT_TRUE(write == "- own -" || write == "- loaded known" || write.starts_with("backup")) << write;
}

TEST_F(SynchronizationTest, ALongValueGoesInPartsAndComesBackWhole)
{
    StartSynchronization();
    MarkReady();
    auto& collector = m_Container.Resolve<ISaveModelSynchronizationDataCollector>();
    // 498073 characters are the most that go in one document. The second value has one more and is
    // split into 498073 and 1.
    const std::string exact(498073, 'x');
    const std::string longer = std::string(498073, 'y') + "z";
    Preferences::SetString("Exact", exact);
    Preferences::SetString("Longer", longer);
    collector.RegisterCustomKeyChanged("Exact", SaveModelSynchronisationDataCollectorDataType::String);
    collector.RegisterCustomKeyChanged("Longer", SaveModelSynchronisationDataCollectorDataType::String);
    // The size in the message counts two bytes for each character: 498074 times 2 is 996148. The
    // message does not stop the save, which sends the value in parts.
    m_Log.ExpectError("Data size for key Longer is too big (even after filtering): 996148 bytes");
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());

    EXPECT_FALSE(Peek("SyncProgress/state-a/State/Exact")->Contains("P"));
    const auto head = *Peek("SyncProgress/state-a/State/Longer");
    const auto tail = *Peek("SyncProgress/state-a/State/Longer_1");
    // The head has P 2 for its two parts and alone carries the type. The part after it takes the
    // key with _1 added and P 0, which sets it apart from a key of its own.
    EXPECT_EQ(head["P"].AsInt(), 2);
    EXPECT_EQ(head["T"].AsString(), "String");
    EXPECT_EQ(head["D"].AsString().size(), 498073u);
    EXPECT_EQ(tail["P"].AsInt(), 0);
    EXPECT_EQ(tail["D"].AsString(), "z");
    EXPECT_FALSE(tail.Contains("T"));

    // Replaces the long value on the device, so that the check after the load can only pass with
    // the text put together from both parts.
    Preferences::SetString("Longer", "local");
    ASSERT_TRUE(Await(Service().LoadState(StateId)).IsSuccess());
    EXPECT_EQ(Preferences::GetString("Longer"), longer);
}

TEST_F(SynchronizationTest, ALoadReplacesTheSynchronisedEntriesAndClearsTheForcedReload)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    const auto local = SyncLocalTestModel::LoadModel();
    MarkReady();
    model->SetA(7);
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    // Set after the save, which would be refused otherwise. The load has to take the flag away, or
    // each later save would ask for a reload again.
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"F", true}}));

    model->SetA(1);
    // Holds back the saving of models from the moment the load announces itself. Without this the
    // SetA below would write the model over the entry that the load brings.
    Service().StateWillBeLoaded.Subscribe(this, [&](const std::string&) {
        m_Container.Resolve<Kestrel::Template::UserState::IUserStateSaveModelObserver>().DisableSaveModelsSaving();
    });
    // Started but not awaited yet, so that the two changes below fall into the running load.
    const auto load = Service().LoadState(StateId);
    model->SetA(3); // Held back while the load writes.
    local->SetX(4); // A model of the device saves on.
    ASSERT_TRUE(Await(load).IsSuccess());
    EXPECT_FALSE(Peek("SyncProgress/state-a")->Contains("F"));
    // The load replaces entries in the preferences, not the values of models already in memory.
    // The reinitialisation makes the same model object show the loaded 7.
    Await(m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>().Reinitialize());
    EXPECT_EQ(model->A(), 7);
    EXPECT_EQ(SyncLocalTestModel::LoadModel()->X(), 4);
    EXPECT_TRUE(Modified().empty()) << "The loaded state has nothing to send";
    EXPECT_TRUE(std::ranges::none_of(
        Preferences::Keys(), [](const std::string& key) { return key.starts_with("__Backup__"); }));
}

TEST_F(SynchronizationTest, ALoadThatCanNotClearTheForcedReloadFailsWithTheOldEntriesBack)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    MarkReady();
    model->SetA(7);
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    model->SetA(2);
    Preferences::SetString("UserModel-New", "{}");
    // An entry that only the cloud has. The load adds it to the device, so giving back the old
    // state means removing it and not just restoring what was there.
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/UserModel-Other", Json::Object({{"D", R"({"k":1})"}}));
    // Makes the database refuse to delete F. No test step has set F here: the load asks for the
    // deletion either way, after it has written the entries, and so fails late.
    Hosted::DocumentDatabase::DocumentDatabaseSettings{{"F"}}.Write();

    m_Log.ExpectError("The database refused to delete the field F");
    const auto result = Await(Service().LoadState(StateId));
    EXPECT_EQ(result.Status, SynchronizationResultStatus::Fail);
    // The device's own 2 is back, not the 7 that the cloud holds and the load had written.
    EXPECT_EQ(Preferences::GetString(TestKey), R"({"a":2,"b":{"C":2,"d":3},"E":4})");
    EXPECT_FALSE(Preferences::HasKey("UserModel-Other")) << "The other state's entry goes with the load";
    EXPECT_TRUE(std::ranges::none_of(
        Preferences::Keys(), [](const std::string& key) { return key.starts_with("__Backup__"); }));
}

TEST_F(SynchronizationTest, AFailedLoadGivesBackThePlayersEntryAsItWasWhateverKindTheCloudNames)
{
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    model->SetA(7);
    // The stored text itself, so that the last check compares the entry character by character.
    const std::string mine = Preferences::GetString(TestKey);
    // The cloud calls the entry a number, which its text is not: the load fails after the backup.
    Hosted::DocumentDatabase::Poke(
        "SyncProgress/state-a/State/" + TestKey, Json::Object({{"D", "{\"a\":"}, {"T", "Float"}}));

    m_Log.ExpectError("Error while loading state");
    EXPECT_EQ(Await(Service().LoadState(StateId)).Status, SynchronizationResultStatus::Fail);
    // The backup has to go by the kind that the entry has on the device: kept as the Float that
    // the cloud names, the text would be lost.
    EXPECT_EQ(Preferences::GetString(TestKey), mine);
}

TEST_F(SynchronizationTest, ABrokenLongValueIsSkippedAndAnEmptyStateRefused)
{
    StartSynchronization();
    m_Log.ExpectError("No documents to load, stateId = state-a");
    EXPECT_EQ(Await(Service().LoadState(StateId)).Error, "No documents to load");

    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"N", 1}}));
    // P promises three parts, Long, Long_1 and Long_2, but the last is never written. The value
    // can't be put together, and the message names the part that is missing.
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/Long", Json::Object({{"D", "ab"}, {"P", 3}}));
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/Long_1", Json::Object({{"D", "cd"}, {"P", 0}}));
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a/State/Plain", Json::Object({{"D", "{}"}}));
    Preferences::SetString("Long", "mine");
    m_Log.ExpectError("Broken long field, first part id = Long ; broken part id = Long_2");
    // One broken value does not fail the load: it is skipped with an error, the device keeps its
    // own value for that key, and the other entries are loaded.
    EXPECT_TRUE(Await(Service().LoadState(StateId)).IsSuccess());
    EXPECT_EQ(Preferences::GetString("Long"), "mine");
    EXPECT_EQ(Preferences::GetString("Plain"), "{}");
}

TEST_F(SynchronizationTest, AnotherPlayersStateIsNotServed)
{
    StartSynchronization();
    m_Log.ExpectError("Missing or insufficient permissions");
    EXPECT_EQ(Await(Service().LoadState("state-b")).Status, SynchronizationResultStatus::Fail);
}

TEST_F(SynchronizationTest, FilteredFieldsStayOutOfTheCloudAndKeepTheirLocalValues)
{
    // The paths use the names of the members, B/c and A, while the stored text has b, C and a. The
    // model may be named with or without its namespace.
    m_Config.Set("SynchronizationProcessorFilter", R"({"Filters":[{"Key":"SyncTestModel","Value":"B/c"},
        {"Key":"Testing::SyncTestModel","Value":"A"}]})");
    StartSynchronization();
    const auto model = SyncTestModel::LoadModel();
    model->Save();
    MarkReady();
    ASSERT_TRUE(Await(Service().SaveState(StateId)).IsSuccess());
    EXPECT_EQ(Entry(TestKey), R"("{\"b\":{\"d\":3},\"E\":4}")");

    model->SetA(8);
    // B is a plain field, so these two changes are stored only by the Save that follows.
    model->B.c = 9;
    model->B.d = 10;
    model->Save();
    ASSERT_TRUE(Await(Service().LoadState(StateId)).IsSuccess());
    // The unfiltered d goes back from 10 to the cloud's 3, while the filtered C and a keep the
    // device's 9 and 8. They are put back into the loaded text, which is why they stand behind the
    // cloud's fields.
    EXPECT_EQ(Preferences::GetString(TestKey), R"({"b":{"d":3,"C":9},"E":4,"a":8})");
}

TEST_F(SynchronizationTest, TheFieldFilterKeepsExactlyWhatItRemoves)
{
    FirebaseAndSaveModelSynchronizationDataProcessorFilter filter(LoggerCreator::ForChannel("SyncDataProcessorFilter"));
    // Used on its own, without the service: fields added by key and path are matched against the
    // stored names as they are written, as in a and b/c.
    filter.AddFilteredField("K", "a");
    filter.AddFilteredField("K", "b/c");
    FirebaseAndSaveModelSynchronizationDataForFiltering removed{"K", R"({"a":1,"b":{"c":2,"d":3},"e":4})"};
    FirebaseAndSaveModelSynchronizationDataForFiltering kept = removed;
    EXPECT_EQ(*filter.Filter(removed).Data, R"({"b":{"d":3},"e":4})");
    // GetFiltered is the reverse of Filter: it keeps the listed fields with the objects around
    // them, so the two results together hold every field of the input. A load needs it to keep the
    // device's filtered values.
    EXPECT_EQ(*filter.GetFiltered(kept).Data, R"({"a":1,"b":{"c":2}})");

    FirebaseAndSaveModelSynchronizationDataForFiltering empty{"K", "{}"};
    EXPECT_EQ(*filter.Filter(empty).Data, "{}");
    filter.RemoveFilteredField("K", "a");
    filter.RemoveFilteredField("K", "b/c");
    // With its last field removed the key itself is forgotten, so its data counts as having
    // nothing to filter.
    EXPECT_FALSE(filter.CanFilter("K"));

    const auto model = SyncTestModel::LoadModel();
    m_Log.ExpectError("Field or property 'Nothing' not found in type 'SyncTestModel'");
    filter.AddFilteredSaveModelField(*model, "Nothing", true);
    filter.AddFilteredSaveModelField(*model, "Nothing", true); // From the cache, without a second line.
    // Given a model, the filter looks the path up by member names and stores it under the model's
    // key: B/c becomes b/C in the text below. The unknown name before it has added nothing, so a
    // stays.
    filter.AddFilteredSaveModelField(*model, "B/c", true);
    FirebaseAndSaveModelSynchronizationDataForFiltering stored{TestKey, model->ToString()};
    EXPECT_EQ(*filter.Filter(stored).Data, R"({"a":1,"b":{"d":3},"E":4})");
}

TEST_F(SynchronizationTest, TheBackupProcessorKeepsEachEntryOfItsOwnKindAndRemovesWhatTheLoadAdded)
{
    StartSynchronization();
    auto& preferences = m_Container.Resolve<Kestrel::Template::PreferencesWrapper::IPreferencesWrapper>();
    SaveModelSynchronizationBackupProcessor processor(LoggerCreator::ForChannel("BackupProcessor"), preferences);
    Preferences::SetString("K1", "old");
    Preferences::SetInt("Count", 3);
    Preferences::SetFloat("Ratio", 1.5f);
    // The kinds of the context are the cloud's, here all wrong.
    const Json backup = processor.MakeBackup(SaveModelSynchronizationBackupContext{{"K1", "K2", "Count", "Ratio"},
        {{"K1", SaveModelSynchronisationDataCollectorDataType::Int},
            {"Count", SaveModelSynchronisationDataCollectorDataType::Float},
            {"Ratio", SaveModelSynchronisationDataCollectorDataType::String}}});
    // The copy is kept as the int that the device holds, under the prefixed key, although the
    // context calls it a Float.
    EXPECT_EQ(Preferences::GetInt("__Backup__Count"), 3);
    // Plays the part of a load that replaces three entries and adds K2, which did not exist when
    // the backup was made.
    Preferences::SetString("K1", "loaded");
    Preferences::SetString("K2", "loaded");
    Preferences::SetInt("Count", 9);
    Preferences::SetFloat("Ratio", 2.5f);
    processor.RestoreBackup(backup);
    const auto expectRestored = [] {
        EXPECT_EQ(Preferences::GetString("K1"), "old");
        EXPECT_FALSE(Preferences::HasKey("K2")) << "The load added it";
        EXPECT_EQ(Preferences::GetInt("Count"), 3);
        EXPECT_EQ(Preferences::GetFloat("Ratio"), 1.5f);
        EXPECT_FALSE(Preferences::HasKey("__Backup__K1"));
    };
    expectRestored();
    // Killed before the backup service dropped its record, the next start restores it again.
    processor.RestoreBackup(backup);
    // The copies are already gone at the second restore. It must take that as restored, not as
    // entries to be removed, and K2 must stay away.
    expectRestored();

    // A backup that an earlier build kept does not name the new keys: they stay.
    Json earlier = backup;
    // Without the list of new keys the processor can't tell that the load added K2, so it leaves
    // the entry alone and does not delete what may be the player's.
    earlier.Remove("NewKeys");
    Preferences::SetString("K2", "loaded");
    processor.RestoreBackup(earlier);
    EXPECT_EQ(Preferences::GetString("K2"), "loaded");

    // A context without keys gives a null backup and an error in the log, not a backup that would
    // restore nothing.
    m_Log.ExpectError("MakeBackupInternal: Backup context has no keys to backup.");
    EXPECT_TRUE(processor.MakeBackup(SaveModelSynchronizationBackupContext{}).IsNull());
}

} // namespace
} // namespace Testing
