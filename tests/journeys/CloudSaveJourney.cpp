#include "engine/console/IDebugService.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Button.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/startup/TestLobbyInitCommand.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/synchronization/FirebaseAndSaveModelSynchronizationDataProcessor.h"
#include "kestrel/template/userdata/UserModel.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/UserStateSaveModelObserver.h"
#include "support/Balances.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using Hosted::DocumentDatabase::Peek;
using Hosted::DocumentDatabase::PeekCollection;
using Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService;
using Kestrel::Platform::SocialAuthentication::SocialAuthenticationBoolean;

int StoredLevel()
{
    const auto progress = Json::TryParse(Preferences::GetString("UserModel-UserProgressUserModel"));
    return progress && progress->IsObject() && progress->Contains("Level") ? (*progress)["Level"].AsInt() : 1;
}

/// Each entry of a state in the cloud, by its key.
std::map<std::string, std::string> CloudEntries(const std::string& state)
{
    std::map<std::string, std::string> entries;
    for (const auto& [key, fields] : PeekCollection("SyncProgress/" + state + "/State"))
        entries[key] = fields.Contains("D") && fields["D"].IsString() ? fields["D"].AsString() : fields.Dump();
    return entries;
}

bool HasBackupKey()
{
    return std::ranges::any_of(
        Preferences::Keys(), [](const std::string& key) { return key.starts_with("__Backup__"); });
}

/// The game's database, whose reads of documents and whose commits can be held back.
class HeldBackDatabase final
    : public Owner,
      public Kestrel::Template::Synchronization::IFirebaseAndSaveModelSynchronisationFirestoreAdapter,
      public Hosted::DocumentDatabase::IDocumentDatabase {
public:
    bool HoldsReads = false;
    bool HoldsCommits = false;

    void Init() override { m_Database = Hosted::DocumentDatabase::DefaultInstance(); }
    bool IsInitialized() const override { return m_Database != nullptr; }
    Hosted::DocumentDatabase::IDocumentDatabase& Database() override { return *this; }

    Task<> Commit(std::vector<Hosted::DocumentDatabase::DocumentWrite> writes) override
    {
        co_await Wait::While([this] { return HoldsCommits; });
        co_await m_Database->Commit(std::move(writes));
    }
    Task<std::optional<Json>> GetDocument(std::string path) override
    {
        co_await Wait::While([this] { return HoldsReads; });
        co_return co_await m_Database->GetDocument(std::move(path));
    }
    Task<std::vector<Hosted::DocumentDatabase::Document>> GetCollection(std::string path) override
    {
        return m_Database->GetCollection(std::move(path));
    }
    Task<> DeleteField(std::string path, std::string field) override
    {
        return m_Database->DeleteField(std::move(path), std::move(field));
    }

private:
    Hosted::DocumentDatabase::IDocumentDatabase* m_Database = nullptr;
};

/// Two profiles beside one hosted folder: one cloud, two devices.
class CloudSaveJourney : public Journey {
protected:
    CloudSaveJourney()
    {
        m_Shared = Options.Device.DataDir.parent_path() / "cloud";
        Options.Device.HostedDir = m_Shared / "hosted";
        UseProfile("a");
    }

    void UseProfile(const std::string& name) { Options.Device.DataDir = m_Shared / name; }

    std::string UserId() { return Resolve<Kestrel::Template::UserData::UserModel>().UserId(); }

    /// A start after the start-up save's time-out, until its save has answered with the status.
    void SaveAtTheNextStart(std::string_view status = "Success")
    {
        if (IsRunning())
            Quit();
        Skip(130);
        const std::string line = "Saving user state finished, status = " + std::string(status);
        const int saves = m_Log.Count(line);
        StartInLobby(*this);
        Until([&] { return m_Log.Count(line) > saves; });
    }

    /// Device a's state at level 8 and an account connected to it, which device b signs into and takes up; device b
    /// stays in the lobby. Device a does what `apart` does before it quits. The state's id.
    std::string ShareAnAccount(const std::function<void()>& apart = {})
    {
        StartInLobby(*this, 8);
        SignIntoFacebook(*this);
        Until("FacebookSignOut");
        const std::string state = UserId();
        if (apart)
            apart();
        Quit();
        UseProfile("b");
        StartInLobby(*this);
        SignIntoFacebook(*this);
        Until("reinitializationProgress");
        UntilGone("reinitializationProgress");
        UntilLobbyReady(*this);
        return state;
    }

    std::filesystem::path m_Shared;
};

TEST_F(CloudSaveJourney, AFreshInstallSavesAtStartAndNotAgainWithinTwoMinutes)
{
    StartInLobby(*this);
    Until([this] { return m_Log.Contains("Sync took"); });
    EXPECT_TRUE(m_Log.Contains("Sync because of login"));
    const std::string state = UserId();
    ASSERT_TRUE(Peek("SyncProgress/" + state).has_value());
    EXPECT_TRUE(Peek("SyncProgress/" + state)->Contains("N"));
    std::set<std::string> keys;
    for (const auto& document : PeekCollection("SyncProgress/" + state + "/State"))
        keys.insert(document.Id);
    EXPECT_TRUE(keys.contains("UserModel-UserProgressUserModel"));
    EXPECT_TRUE(keys.contains("UserModel-UserModel"));
    for (const char* local :
        {"UserModel-AppTimeData", "UserModel-UserLocalizationModel", "UserModel-SocialAuthenticationStorage",
            "UserModel-UserStateServerStorage", "UserModel-SaveModelSynchronizationDataCollectorStorage",
            "UserModel-SynchronizationBackupServiceStorage", "UserModel-UserDeviceFeedbackModel"})
        EXPECT_FALSE(keys.contains(local)) << local;

    Kill();
    Skip(60);
    StartInLobby(*this);
    Until([this] { return m_Log.Contains("SyncOnInitialization is skipped because of timeout"); });
}

TEST_F(CloudSaveJourney, AStartWaitsForTheCloudToTakeItsSaveButNotForItsWritesAndAFreshInstallsForNothing)
{
    // Nothing can refuse a fresh install's save, so its start ends before the save has answered.
    Launch();
    Until([this] { return m_Log.Contains("Initialize Complete"); });
    EXPECT_TRUE(m_Log.Contains("Sync because of login"));
    EXPECT_FALSE(m_Log.Contains("Sync took"));
    Until([this] { return m_Log.Contains("Sync took"); });
    Option("Coins", "555");

    // The device has saved since: its next start ends once the cloud has read the state's document and taken the
    // save, here held back by the database for two seconds, and goes on while the save's writes wait.
    Kill();
    Skip(130);
    HeldBackDatabase database;
    database.HoldsReads = true;
    database.HoldsCommits = true;
    Options.Prepare = [&](Container& services) {
        services.Bind<Kestrel::Template::Synchronization::IFirebaseAndSaveModelSynchronisationFirestoreAdapter>()
            .FromReference(database);
    };
    Launch();
    Wait(2);
    EXPECT_EQ(m_Log.Count("Initialize Complete"), 1);
    database.HoldsReads = false;
    Until([this] { return m_Log.Count("Initialize Complete") == 2; }, 1);
    EXPECT_EQ(m_Log.Count("Sync took"), 1);
    database.HoldsCommits = false;
    Until([this] { return m_Log.Count("Sync took") == 2; });
    EXPECT_TRUE(m_Log.Contains("Saving user state finished, status = Success"));
    EXPECT_EQ(CloudEntries(UserId()).at("UserModel-CurrencyCoinsUserModel"), R"({"Amount":555})");
    Quit();
}

// A device of a version that kept no note of its saves, which the server logged out as a failed load does, can't be
// told from a fresh install by those; its saves' numbers tell it, and its start waits for the cloud's forced reload.
TEST_F(CloudSaveJourney, ADeviceThatSavedBeforeItKeptNotesOfItsSavesWaitsForItsStartUpSave)
{
    StartInLobby(*this, 5);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string state = UserId();
    Hosted::DocumentDatabase::Poke("SyncProgress/" + state, Json::Object({{"F", true}}));
    Preferences::SetString("UserModel-UserProgressUserModel", R"({"Level":6})");
    Preferences::DeleteKey("SynchronizationLastContact");
    Preferences::DeleteKey("UserModel-UserStateServerStorage");
    Preferences::Save();

    Kill();
    Skip(130);
    StartInLobby(*this);
    EXPECT_TRUE(m_Log.Contains("Migrate progress into state " + state));
    EXPECT_EQ(StoredLevel(), 5) << "The cloud's state, loaded behind the title screen";
}

TEST_F(CloudSaveJourney, AnAccountBringsItsProgressToAnotherDevice)
{
    StartInLobby(*this, 8);
    for (const auto& [option, value] :
        {std::pair{"Coins", "4321"}, {"Lives", "2"}, {"Undo", "7"}, {"Shuffle", "6"}, {"Magnet", "5"}})
        Option(option, value);
    const std::string stateA = UserId();
    SignIntoFacebook(*this);
    Until("FacebookSignOut");
    EXPECT_EQ(Analytics("progress_auth_completed").size(), 1u);
    EXPECT_EQ(Find("lobby").IsActive(), true) << "A save after the sign-in stays on its screen";
    EXPECT_EQ(CloudEntries(stateA).at("UserModel-CurrencyCoinsUserModel"), "{\"Amount\":4321}");

    // Two more levels reach the cloud with the next start's save.
    Tap("close");
    Tap("close");
    UntilGone("settingsPopup");
    Tap("play");
    UntilBoardReady(*this);
    PlayThroughLevels(*this, 2);
    Quit();
    Skip(130);
    const int saves = m_Log.Count("Saving user state finished, status = Success");
    StartInLobby(*this);
    Until([&] { return m_Log.Count("Saving user state finished, status = Success") > saves; });
    EXPECT_EQ(StoredLevel(), 10);
    const auto balancesOfA = ReadBalances(*this);
    const auto cloudOfA = CloudEntries(stateA);
    Quit();

    // The second device has its own sound and language, which stay with it.
    UseProfile("b");
    StartInLobby(*this);
    ASSERT_EQ(StoredLevel(), 1);
    Tap("settings");
    Tap("sound");
    Tap("language");
    Tap("Deutsch");
    Tap("close");
    UntilGone("languageGerman");
    Tap("close");
    const auto ownSettings = [] {
        return Preferences::GetString("UserModel-AudioStateUserModel") + " "
            + Preferences::GetString("UserModel-UserLocalizationModel");
    };
    const std::string settingsOfB = ownSettings();
    ASSERT_TRUE(Strings::Contains(settingsOfB, R"("SoundsEnabled":false)")) << settingsOfB;
    ASSERT_TRUE(Strings::Contains(settingsOfB, "German")) << settingsOfB;
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    UntilGone("reinitializationProgress");
    UntilLobbyReady(*this);
    EXPECT_EQ(StoredLevel(), 10);
    EXPECT_EQ(ReadBalances(*this), balancesOfA);
    EXPECT_EQ(UserId(), stateA);
    EXPECT_FALSE(HasBackupKey());
    EXPECT_EQ(Analytics("progress_load_completed").size(), 1u);
    EXPECT_EQ(CloudEntries(stateA), cloudOfA) << "A load leaves the cloud as it was";
    EXPECT_EQ(ownSettings(), settingsOfB);
    Tap("settings");
    EXPECT_EQ(TextOf("language"), "Sprache") << "The game still speaks the device's language";
    Tap("close");

    Restart();
    UntilLobbyReady(*this);
    EXPECT_EQ(StoredLevel(), 10);
    EXPECT_EQ(ReadBalances(*this), balancesOfA);
    EXPECT_EQ(ownSettings(), settingsOfB);
}

// The review's case: the second device played the account to level 40; the first, still at level 8, started and
// saved without playing, and the cloud read level 8.
TEST_F(CloudSaveJourney, ADeviceThatStartsBehindTheAccountLoadsItsProgressAndLeavesItInTheCloud)
{
    const std::string state = ShareAnAccount();
    ASSERT_EQ(StoredLevel(), 8);
    Resolve<Features::UserProgress::IUserProgressService>().ChangeLevel("journey", 40);
    SaveAtTheNextStart();
    const auto cloudOfB = CloudEntries(state);
    ASSERT_EQ(Json::Parse(cloudOfB.at("UserModel-UserProgressUserModel"))["Level"].AsInt(), 40);
    const auto balancesOfB = ReadBalances(*this);
    Quit();

    // The first device starts where it left off, its start-up save finds the other device's, and the same start
    // loads the account's progress before the lobby, where the device would have played a session at level 8 and
    // lost it at its next start. The device goes on from the account's progress.
    UseProfile("a");
    SaveAtTheNextStart("NeedReload");
    EXPECT_TRUE(m_Log.Contains("Migrate progress into state " + state));
    EXPECT_EQ(StoredLevel(), 40);
    EXPECT_EQ(ReadBalances(*this), balancesOfB);
    EXPECT_TRUE(TextOf("play").starts_with("Level 40")) << TextOf("play");
    EXPECT_EQ(CloudEntries(state), cloudOfB) << "Nothing of the device behind goes to the cloud";
    Option("Coins", "777");
    SaveAtTheNextStart();
    EXPECT_EQ(CloudEntries(state).at("UserModel-CurrencyCoinsUserModel"), R"({"Amount":777})");
}

TEST_F(CloudSaveJourney, TwoDevicesThatPlayApartKeepTheProgressOfTheFirstToSaveAndTheOtherLoadsIt)
{
    // The first device plays on apart; what it does waits for its next save. The second device takes the account up,
    // plays on its own, a won level and undo bought, and saves first.
    ShareAnAccount([this] { Option("Coins", "999"); });
    ASSERT_EQ(StoredLevel(), 8);
    Option("Undo", "7");
    Tap("play");
    UntilBoardReady(*this);
    PlayThroughLevels(*this, 1);
    SaveAtTheNextStart();
    ASSERT_EQ(StoredLevel(), 9);
    const auto balancesOfB = ReadBalances(*this);
    Quit();

    // The first device's save is refused, and what it did apart is lost as it loads the account's progress.
    UseProfile("a");
    SaveAtTheNextStart("NeedReload");
    EXPECT_EQ(StoredLevel(), 9);
    EXPECT_EQ(ReadBalances(*this), balancesOfB);
    Quit();

    UseProfile("c");
    StartInLobby(*this);
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    UntilGone("reinitializationProgress");
    UntilLobbyReady(*this);
    EXPECT_EQ(StoredLevel(), 9) << "The level of the device that saved first, as its coins and its undo";
    EXPECT_EQ(ReadBalances(*this), balancesOfB);
}

// The server keeps the device's own state at a sign-in, and another device has saved it since: the sign-in brings the
// account's progress, where the refused save failed the connection and signed the network out again.
TEST_F(CloudSaveJourney, ASignInIntoAStateThatAnotherDeviceSavedSinceLoadsIt)
{
    const std::string state = ShareAnAccount();
    Resolve<Features::UserProgress::IUserProgressService>().ChangeLevel("journey", 12);
    ASSERT_TRUE(Await(Resolve<Kestrel::Template::UserState::IUserStateService>().SaveUserState()).IsSuccess());
    Quit();

    // Within the start-up save's time-out: the first device saves nothing until it signs out and in again.
    UseProfile("a");
    StartInLobby(*this);
    ASSERT_EQ(StoredLevel(), 8);
    Tap("settings");
    Tap("connect");
    Until("connectPopup");
    Tap("FacebookSignOut");
    Until("FacebookSignIn");
    Tap("FacebookSignIn");
    Until("signInSheet");
    Tap("signInAccount1");
    Until("reinitializationProgress");
    UntilGone("reinitializationProgress");
    UntilLobbyReady(*this);
    EXPECT_TRUE(m_Log.Contains("so the sign-in loads it"));
    EXPECT_EQ(StoredLevel(), 12);
    EXPECT_EQ(UserId(), state);
    EXPECT_FALSE(Sees("connectFailPopup"));
    EXPECT_EQ(Resolve<ISocialAuthenticationService>().IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::True);
    EXPECT_EQ(Json::Parse(CloudEntries(state).at("UserModel-UserProgressUserModel"))["Level"].AsInt(), 12);
}

// The account's state can't be loaded, as while an entry of it holds no value: the device behind it keeps its own
// progress, and each start-up save of it is refused and tries the load again, so that its play reaches the cloud no
// more, and the account's progress comes once a load succeeds.
TEST_F(CloudSaveJourney, ADeviceThatCantLoadTheAccountsProgressKeepsItsOwnAndTriesAgainAtEachStart)
{
    const std::string state = ShareAnAccount();
    Resolve<Features::UserProgress::IUserProgressService>().ChangeLevel("journey", 12);
    ASSERT_TRUE(Await(Resolve<Kestrel::Template::UserState::IUserStateService>().SaveUserState()).IsSuccess());
    const std::string damaged = "SyncProgress/" + state + "/State/Damaged";
    Hosted::DocumentDatabase::Poke(damaged, Json::Object({{"V", "1"}}));
    const auto cloudOfB = CloudEntries(state);
    Quit();

    UseProfile("a");
    m_Log.ExpectError("Error while loading state");
    for (const int start : {1, 2}) {
        SCOPED_TRACE(Format("start {0}", start));
        SaveAtTheNextStart("NeedReload");
        EXPECT_EQ(m_Log.Count("Migrate progress into state " + state), start);
        EXPECT_EQ(StoredLevel(), 8);
        EXPECT_FALSE(HasBackupKey());
        EXPECT_EQ(CloudEntries(state), cloudOfB);
    }

    Hosted::DocumentDatabase::Poke(damaged, Json::Object({{"D", "{}"}}));
    SaveAtTheNextStart("NeedReload");
    EXPECT_EQ(StoredLevel(), 12);
}

TEST_F(CloudSaveJourney, ALoadThatFailsAfterItsBackupGivesTheDeviceItsOwnProgressBack)
{
    StartInLobby(*this, 8);
    SignIntoFacebook(*this);
    Until("FacebookSignOut");
    Quit();

    UseProfile("b");
    StartInLobby(*this, 3);
    const auto balancesOfB = ReadBalances(*this);
    Hosted::DocumentDatabase::DocumentDatabaseSettings{{"F"}}.Write();
    m_Log.ExpectError("The database refused to delete the field F");
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    UntilLobbyReady(*this);
    Until([this] { return !Analytics("progress_load_failed").empty(); });
    EXPECT_EQ(StoredLevel(), 3);
    EXPECT_EQ(ReadBalances(*this), balancesOfB);
    EXPECT_FALSE(HasBackupKey());
    Until([this] {
        return Resolve<ISocialAuthenticationService>().IsNetworkSignedIn("Facebook")
            != SocialAuthenticationBoolean::True;
    });
}

TEST_F(CloudSaveJourney, AKillDuringALoadLeavesEitherTheDevicesOwnProgressOrTheWholeLoadedOne)
{
    StartInLobby(*this, 8);
    SignIntoFacebook(*this);
    Until("FacebookSignOut");
    Quit();

    // Killed while the database holds back its answer, after the server's: the device keeps its own progress and
    // forgets the account's state before anything saves.
    UseProfile("b");
    StartInLobby(*this, 3);
    Http::SetFault(std::string(Hosted::DocumentDatabase::Address), Http::Fault::Stall);
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    Kill();
    Http::SetFault(std::string(Hosted::DocumentDatabase::Address), Http::Fault::None);
    StartInLobby(*this);
    EXPECT_EQ(StoredLevel(), 3);
    EXPECT_FALSE(HasBackupKey());
    EXPECT_EQ(Resolve<Kestrel::Template::UserState::IUserStateService>().GetGameStateIdFromServer(), UserId());
    Until([this] {
        return Resolve<ISocialAuthenticationService>().IsNetworkSignedIn("Facebook")
            != SocialAuthenticationBoolean::True;
    });
    Quit();

    // Killed once the entries are written, during the reinitialisation: the loaded state is whole.
    UseProfile("c");
    StartInLobby(*this, 2);
    SignIntoFacebook(*this);
    Until("reinitializationProgress");
    Until([this] { return m_Log.Contains("Reinitialization result"); });
    Kill();
    StartInLobby(*this);
    EXPECT_EQ(StoredLevel(), 8);
    EXPECT_FALSE(HasBackupKey());
}

TEST_F(CloudSaveJourney, AForcedReloadRefusesTheSaveAndLoadsTheCloudState)
{
    StartInLobby(*this, 5);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string state = UserId();
    Hosted::DocumentDatabase::Poke("SyncProgress/" + state, Json::Object({{"F", true}}));
    Preferences::SetString("UserModel-UserProgressUserModel", R"({"Level":6})");
    Preferences::Save();

    // The start-up save's refusal is loaded at the same start.
    Kill();
    Skip(130);
    StartInLobby(*this);
    EXPECT_TRUE(m_Log.Contains("NeedReload: Set pending progress migration into state"));
    EXPECT_TRUE(m_Log.Contains("Migrate progress into state " + state));
    EXPECT_EQ(StoredLevel(), 5) << "The cloud's state, loaded behind the title screen";
    EXPECT_FALSE(Peek("SyncProgress/" + state)->Contains("F"));

    // Any other save's at the next start, which the pending migration keeps from saving.
    Hosted::DocumentDatabase::Poke("SyncProgress/" + state, Json::Object({{"F", true}}));
    Option("Coins", "321");
    EXPECT_FALSE(Await(Resolve<Kestrel::Template::UserState::IUserStateService>().SaveUserState()).IsSuccess());
    Kill();
    Skip(130);
    const int saves = m_Log.Count("Sync because of login");
    const int migrations = m_Log.Count("Migrate progress into state " + state);
    StartInLobby(*this);
    EXPECT_EQ(m_Log.Count("Sync because of login"), saves) << "A pending migration holds the start-up save back";
    EXPECT_EQ(m_Log.Count("Migrate progress into state " + state), migrations + 1);
    EXPECT_EQ(StoredLevel(), 5);

    Kill();
    Skip(130);
    StartInLobby(*this);
    Until([this] { return m_Log.Contains("Saving user state finished, status = Success"); });
}

TEST_F(CloudSaveJourney, AMigrationTargetMovesThePlayerIntoTheNamedState)
{
    UseProfile("b");
    StartInLobby(*this, 12);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string target = UserId();
    Quit();

    UseProfile("a");
    StartInLobby(*this, 4);
    Until([this] { return m_Log.Count("Sync took") == 2; });
    Hosted::DocumentDatabase::Poke("SyncProgress/" + UserId(), Json::Object({{"M", target}}));
    Kill();
    Skip(130);
    StartInLobby(*this);
    EXPECT_TRUE(m_Log.Contains("NeedMigration: Set pending progress migration into state"));
    EXPECT_TRUE(m_Log.Contains("Migrate progress into state " + target + " from remote config: False"));
    EXPECT_EQ(StoredLevel(), 12);
    EXPECT_EQ(UserId(), target);
}

TEST_F(CloudSaveJourney, OfflineNothingIsAskedAndTheFirstSaveOnlineCarriesWhatChangedMeanwhile)
{
    using Kestrel::Template::UserState::UserStateModificationStatus;
    Options.Device.IsDevelopment = true;
    StartInLobby(*this, 5);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string state = UserId();

    // Offline, saves and sign-ins answer at once, and play goes on.
    Kill();
    SetOnline(false);
    StartInLobby(*this);
    Option("Coins", "2468");
    auto& userState = Resolve<Kestrel::Template::UserState::IUserStateService>();
    const int loads = m_Log.Count("Start loading user state");
    EXPECT_EQ(Await(userState.SaveUserState()).Status, UserStateModificationStatus::NoInternet);
    EXPECT_EQ(Await(userState.SignInIntoNetwork("Facebook")).Status, UserStateModificationStatus::NoInternet);
    EXPECT_FALSE(Sees("signInSheet"));
    EXPECT_EQ(m_Log.Count("Start loading user state"), loads);
    Tap("play");
    UntilBoardReady(*this);

    Kill();
    SetOnline(true);
    Skip(130);
    StartInLobby(*this);
    Until([this] { return m_Log.Count("Saving user state finished, status = Success") >= 2; });
    EXPECT_EQ(CloudEntries(state).at("UserModel-CurrencyCoinsUserModel"), R"({"Amount":2468})");

    // A migration that the cloud asked for waits, offline, for a start with a connection, and holds the start-up save
    // back meanwhile.
    Hosted::DocumentDatabase::Poke("SyncProgress/" + state, Json::Object({{"F", true}}));
    EXPECT_FALSE(Await(Resolve<Kestrel::Template::UserState::IUserStateService>().SaveUserState()).IsSuccess());
    EXPECT_TRUE(m_Log.Contains("NeedReload: Set pending progress migration into state"));
    Kill();
    SetOnline(false);
    Skip(130);
    const int saves = m_Log.Count("Sync because of login");
    StartInLobby(*this);
    Until([this] { return m_Log.Contains("No internet to migrate the progress from False"); });
    EXPECT_EQ(m_Log.Count("Sync because of login"), saves);
    Kill();
    SetOnline(true);
    StartInLobby(*this);
    EXPECT_EQ(m_Log.Count("Migrate progress into state " + state + " from remote config: False"), 2);
    EXPECT_EQ(m_Log.Count("Sync because of login"), saves);
    EXPECT_FALSE(Peek("SyncProgress/" + state)->Contains("F"));
}

TEST_F(CloudSaveJourney, ModelsThatAScreenReadsAtEachVisitDoNotPileUpAndAChangeOutlivesAKillToTheNextSave)
{
    using Kestrel::Template::UserState::IUserStateSaveModelObserver;
    using Kestrel::Template::UserState::UserStateSaveModelObserver;
    Options.Device.IsDevelopment = true;
    StartInLobby(*this, 5);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string state = UserId();

    // The editor's lobby reads its model anew at every visit.
    std::size_t participants = 0;
    for (int visit = 0; visit < 3; ++visit) {
        for (const auto* control : {"consoleTrigger", "category:ServiceFeatures", "option:Map Editor Lobby"})
            Tap(control);
        Until("mapLobby");
        UntilGone("consolePanel");
        Tap("back");
        Until("play");
        const auto& observer = dynamic_cast<const UserStateSaveModelObserver&>(Resolve<IUserStateSaveModelObserver>());
        if (visit == 0)
            participants = observer.ParticipantCount();
        EXPECT_EQ(observer.ParticipantCount(), participants) << "visit " << visit;
    }

    Option("Coins", "1357");
    Kill();
    Skip(130);
    StartInLobby(*this);
    Until([this] { return m_Log.Count("Saving user state finished, status = Success") >= 2; });
    const auto entries = CloudEntries(state);
    EXPECT_EQ(entries.at("UserModel-CurrencyCoinsUserModel"), R"({"Amount":1357})");
    EXPECT_FALSE(entries.contains("UserModel-MapEditorUserModel")) << "It stays on the device";
}

TEST_F(CloudSaveJourney, DeletingTheAccountSignsOutOfTheConnectedNetwork)
{
    StartInLobby(*this);
    SignIntoFacebook(*this);
    Until("FacebookSignOut");
    Tap("close");
    Tap("close");
    UntilGone("settingsPopup");
    Tap("settings");
    Tap("deleteAccount");
    Until("dialogButton1");
    Tap("dialogButton0");
    Until([this] { return m_Log.Contains("UserStateUserDeletionService: finish"); });
    ASSERT_EQ(Analytics("progress_logout_completed").size(), 1u);
    EXPECT_EQ(Analytics("progress_logout_completed")[0].at("soc_net"), "Facebook");
}

// A popup of the lobby can outlive it when the player taps it as the lobby leaves for another screen, and a sign-in
// from it covers that screen with the loader too.
TEST_F(CloudSaveJourney, ASignInOverThePictureCollectionCoversItWithTheLoader)
{
    StartInLobby(*this, 13);
    CloseDuePopups(*this);
    Tap("pictureCollectionButton");
    Until("paperCutPicture");
    Resolve<Kestrel::Template::UserState::IUserStateService>().SignInIntoNetwork("Facebook");
    Until("signInSheet");
    Tap("signInAccount1");
    Until("userStateLoader");
    UntilGone("userStateLoader", 10);
    EXPECT_FALSE(m_Log.Contains("Can't find parent for loader"));
    EXPECT_EQ(Analytics("progress_auth_completed").size(), 1u);
}

TEST_F(CloudSaveJourney, TheTestersScreenSignsInSavesAndLoadsAndTheConsoleSetsTheCloudsFlagsAndFaults)
{
    Options.Device.IsDevelopment = true;
    StartInLobby(*this);
    Until([this] { return m_Log.Contains("Sync took"); });
    const std::string state = UserId();
    auto& console = Resolve<IDebugService>().Options();

    Option("UserState Test scene");
    Until("testUserState");
    if (Sees("userStateWaiting"))
        Tap("userStateWaitingClose");
    Tap("FacebookUserStateSignIn");
    Until("signInSheet");
    Tap("signInAccount1");
    Until([this] { return Strings::Contains(TextOf("userStateLog"), "SignIn: [Status: Success"); });
    EXPECT_TRUE(Find("FacebookUserStateSignOut").Require<Button>()->IsInteractable());
    Tap("userStateSave");
    Until([this] { return Strings::Contains(TextOf("userStateLog"), "SaveState: [Status: Success"); });
    EXPECT_EQ(console.Find("Cloud/Cloud state").Read(), state);
    EXPECT_EQ(console.Find("Cloud forced reload (F)").Read(), "clear");
    console.Find("Cloud forced reload (F)").Apply("true");
    EXPECT_EQ(Peek("SyncProgress/" + state)->Find("F")->AsBool(), true);
    console.Find("Cloud migration (M)").Apply("elsewhere");
    EXPECT_EQ((*Peek("SyncProgress/" + state))["M"].AsString(), "elsewhere");
    EXPECT_TRUE(Strings::Contains(console.Find("Cloud document").Read(), "\"M\":\"elsewhere\""));
    console.Find("Cloud migration (M)").Apply("");
    console.Find("Cloud forced reload (F)").Apply("clear");
    EXPECT_FALSE(Peek("SyncProgress/" + state)->Contains("F"));
    EXPECT_FALSE(Peek("SyncProgress/" + state)->Contains("M"));
    EXPECT_NE(console.Find("Cloud entries").Read(), "0");
    Option("Log cloud entries");
    EXPECT_TRUE(m_Log.Contains("  UserModel-UserProgressUserModel "));

    console.Find("Cloud database fault").Apply("Refuse");
    EXPECT_EQ(console.Find("Cloud database fault").Read(), "Refuse");
    m_Log.ExpectError("Error while processing Synchronization snapshot");
    m_Log.ExpectError("SaveState: [Status: RejectedSynchronization");
    Tap("userStateSave");
    Until([this] { return Strings::Contains(TextOf("userStateLog"), "SaveState: [Status: RejectedSynchronization"); });
    console.Find("Cloud database fault").Apply("None");
    console.Find("Database refuses to delete F").Apply("true");
    EXPECT_EQ(
        Hosted::DocumentDatabase::DocumentDatabaseSettings::Read().RefuseDeletingFields, std::vector<std::string>{"F"});
    console.Find("Database refuses to delete F").Apply("false");
    console.Find("Player-state server fault").Apply("ServerError");
    EXPECT_EQ(console.Find("Player-state server fault").Read(), "ServerError");
    console.Find("Player-state server fault").Apply("None");

    Tap("back");
    UntilLobbyReady(*this);

    // The testers' lobby has a button to the screen too.
    Kestrel::Platform::Initialization::InitializationCommandExecutor extra(Services());
    extra.Add<Game::Initialization::TestLobbyInitCommand>();
    Await(extra.ExecuteAsync());
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate("TestLobby");
    Tap("testUserStateButton");
    Until("testUserState");
    Tap("userStateLoad");
    Until("reinitializationProgress");
    UntilGone("reinitializationProgress");
    UntilLobbyReady(*this);
    EXPECT_EQ(Analytics("progress_load_completed").size(), 1u);
}

} // namespace
} // namespace Testing
