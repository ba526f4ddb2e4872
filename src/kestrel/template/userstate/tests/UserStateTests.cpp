#include "engine/device/Preferences.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/documentdatabase/CloudDebugging.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/preferenceswrapper/PreferencesWrapperInitializationCommand.h"
#include "kestrel/template/synchronization/SynchronizationCommands.h"
#include "kestrel/template/userstate/UserStateProgressMigration.h"
#include "kestrel/template/userstate/UserStateService.h"
#include "kestrel/template/userstate/UserStateSettingsAssets.h"
#include "kestrel/template/userstate/UserStateUserDeletionService.h"
#include "kestrel/template/userstate/views/UserStateReinitializingView.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {

class UserStateTestModel : public Kestrel::BaseSaveModel<UserStateTestModel> {
public:
    SAVED_PROPERTY(int, Level, 1)
    RECORD(m_Level)
};

/// Read by a screen at each of its visits.
class UserStateVisitModel : public Kestrel::BaseSaveModel<UserStateVisitModel> {
public:
    SAVED_PROPERTY(int, Stars, 0)
    RECORD(m_Stars)
};

namespace {

using namespace Kestrel::Platform::SocialAuthentication;
using namespace Kestrel::Template::UserState;
using Kestrel::Platform::Synchronization::SynchronizationResultStatus;
using Step = UserStateLoadProgressStates;

/// One network, "Facebook", whose sign-in answers as told.
class TestSocial final : public Owner, public ISocialAuthenticationServiceExtended {
public:
    void Init(std::vector<ISocialAuthenticationNetwork*>, SocialAuthenticationSettings) override {}
    std::vector<std::string> SupportedNetworks() const override { return {"Facebook"}; }
    std::vector<std::string> ActiveNetworks() const override
    {
        // Active replaces the answer whatever SignedIn says, and SignOut does not shorten it.
        if (!Active.empty())
            return Active;
        return SignedIn ? std::vector<std::string>{"Facebook"} : std::vector<std::string>{};
    }
    bool IsNetworkSupported(const std::string& network) const override { return network == "Facebook"; }
    bool IsNetworkInitialized(const std::string&) const override { return Initialized; }
    SocialAuthenticationBoolean IsNetworkSignedIn(const std::string&) const override
    {
        return SignedIn ? SocialAuthenticationBoolean::True : SocialAuthenticationBoolean::False;
    }
    std::optional<SocialAuthenticationUserInfo> GetNetworkUserInformation(const std::string&) override
    {
        if (!SignedIn)
            return std::nullopt;
        return SocialAuthenticationUserInfo{Account, "Ann", std::nullopt};
    }
    std::shared_ptr<SocialAuthenticationSignInInformation> GetNetworkSignInInformation(const std::string&) override
    {
        return nullptr;
    }
    Task<Json> RequestNetworkInformation(std::string, Json) override { return TaskFromResult(Json()); }
    std::optional<std::string> GetNetworkAnalyticsSynonym(const std::string&) const override { return "f"; }
    bool AreAllNetworksInitialized() const override { return Initialized; }

    Task<SocialAuthenticationSignInResult> SignIn(std::string network) override
    {
        // An answer other than Successful also ends an earlier sign-in, because the flag is
        // overwritten each time.
        SignedIn = Answer == SocialAuthenticationActionStatus::Successful;
        return TaskFromResult(SocialAuthenticationSignInResult{
            network, {Answer, Answer == SocialAuthenticationActionStatus::Failed ? "refused" : ""}});
    }
    /// Takes a few frames, as the networks' sign-outs do.
    Task<> SignOut(std::string network) override
    {
        // Start and end are recorded apart, so overlapping sign-outs would show up as two starts
        // in a row.
        SignOutSteps.push_back("start " + network);
        co_await Wait::Frames(2);
        SignedIn = false;
        ++SignOuts;
        SignOutSteps.push_back("end " + network);
    }
    Task<> SignOutFromAllExcept(std::string) override { return {}; }

    SocialAuthenticationActionStatus Answer = SocialAuthenticationActionStatus::Successful;
    // The user id given to the server; a test links it to a state, or clears it to be refused.
    std::string Account = "fb-1";
    bool SignedIn = false;
    bool Initialized = true;
    int SignOuts = 0;
    /// When set, the active networks instead of the signed-in "Facebook".
    std::vector<std::string> Active;
    std::vector<std::string> SignOutSteps;
};

struct TestInternet final : Kestrel::Template::Features::InternetConnection::IInternetConnectionService {
    float GooglePingTime() const override { return 0; }
    bool HasAccessToInternet() const override { return Online; }
    void Init() override {}
    bool Online = true;
};

struct TestConfigUpdater final : Kestrel::Template::Configs::IConfigServiceUpdater {
    bool HasDataToApply() const override { return false; }
    Task<> RequestData(bool) override
    {
        ++Requests;
        return {};
    }
    Task<> ApplyData() override { return {}; }
    // Tells whether a load got as far as asking for new configs.
    int Requests = 0;
};

/// The player-state service over the real synchronisation, the stand-in server and its cloud.
class UserStateTest : public FeatureTest {
protected:
    // Binds the doubles by reference, so a test can change m_Internet or m_Social at any moment
    // and the running service sees it. Nothing of the service is started here; that is left to
    // Service().
    UserStateTest()
    {
        m_Container.Bind<Kestrel::Template::Configs::IConfigService>().FromReference(m_Config);
        m_Container.Bind<Kestrel::Template::Configs::IConfigServiceUpdater>().FromReference(m_Updater);
        m_Container.Bind<Kestrel::Template::Features::InternetConnection::IInternetConnectionService>().FromReference(
            m_Internet);
        m_Container.Bind<ISocialAuthenticationService, ISocialAuthenticationServiceExtended>().FromReference(m_Social);
        Hosted::DocumentDatabase::Serve();
        const auto settings = UserStateServerSettingsAsset::Instance().ToSettings();
        Hosted::UserStateServer::Serve(
            {settings.RequestPassword, settings.Salt, settings.CryptNoParams, settings.CryptValues});
        m_Container.Bind<UserStateServerSettings>().FromValue(settings).WhenInjectedInto<UserStateServer>();
        m_Container.Bind<Logger>()
            .FromValue(LoggerCreator::ForChannel("UserStateServer"))
            .WhenInjectedInto<UserStateServer>();
        // A method, not a value, so the storage is read only when the server is created. A test
        // can therefore store a saved model first and have it picked up.
        m_Container.Bind<UserStateServerStorage>()
            .FromMethod([](Container&) { return UserStateServerStorage::LoadModel(); })
            .WhenInjectedInto<UserStateServer>();
        m_Container.Bind<IUserStateServer>().To<UserStateServer>();
        m_Container.Bind<Logger>()
            .FromValue(LoggerCreator::ForChannel("UserStateService"))
            .WhenInjectedInto<UserStateService>();
        m_Container.Bind<UserStateServiceStorage>()
            .FromMethod([](Container&) { return UserStateServiceStorage::LoadModel(); })
            .WhenInjectedInto<UserStateService>();
        m_Container.Bind<IUserStateService, IUserStateServiceInternal>().To<UserStateService>();
        // The delay gives a test a stage to stop in: the one on overlapping sign-ins starts its
        // second while the first waits here.
        m_Config.Set("UserStateSettings", R"({"DelayAfterReinitialization": 0.2})");
    }

    // Starts everything at the first call and returns the same service afterwards. Whatever must
    // be there at the start, such as stored models or config overrides, has to be set before that
    // call; m_Model is null until then.
    IUserStateService& Service()
    {
        if (!m_Started) {
            Start<Kestrel::Template::PreferencesWrapper::PreferencesWrapperInitializationCommand,
                UserStateSaveModelObserverInitCommand,
                Kestrel::Template::Synchronization::SynchronizationBackupServiceInitCommand,
                Kestrel::Template::Synchronization::SynchronizationImplementationsInitCommand,
                Kestrel::Template::Synchronization::SynchronizationServiceInitCommand>();
            // The model is loaded between the two groups of commands: the observer is already
            // running and can take note of it, and the filters are filled and the collector marked
            // ready with the model present.
            m_Model = UserStateTestModel::LoadModel();
            Start<Kestrel::Template::Synchronization::SynchronizationImplementationsFillFiltersCommand,
                Kestrel::Template::Synchronization::SynchronizationImplementationsMarkCollectorReady>();
            auto& service = m_Container.Resolve<IUserStateService>();
            service.Init();
            // Subscribed after Init, so m_Steps holds only the steps raised from here on.
            service.UserStateLoadProgressChanged.Subscribe(this, [this](const UserStateLoadProgressPtr& progress) {
                m_Steps.push_back(static_cast<int>(progress->State()));
            });
            m_Started = true;
        }
        return m_Container.Resolve<IUserStateService>();
    }

    IUserStateServer& Server() { return m_Container.Resolve<IUserStateServer>(); }

    TestConfigService m_Config;
    TestConfigUpdater m_Updater;
    TestInternet m_Internet;
    TestSocial m_Social;
    std::shared_ptr<UserStateTestModel> m_Model;
    std::vector<int> m_Steps;
    bool m_Started = false;
};

TEST_F(UserStateTest, ASaveAuthorisesTheDeviceUnderItsOwnStateAndWritesItsProgress)
{
    auto& service = Service();
    m_Model->SetLevel(8);
    const auto result = Await(service.SaveUserState());
    ASSERT_TRUE(result.IsSuccess()) << result.ToString();
    EXPECT_EQ(service.GetGameStateIdFromServer(), "test-user");
    EXPECT_TRUE(Server().IsAuthorized());
    // The model's content is a JSON string under "D", so it is compared as text.
    EXPECT_EQ(
        (*Hosted::DocumentDatabase::Peek("SyncProgress/test-user/State/UserModel-UserStateTestModel"))["D"].AsString(),
        R"({"m_Level":8})");
    EXPECT_TRUE(m_Steps.empty()) << "A save raises no load steps";

    // Going offline after a good save shows that the check is made anew at each operation. The
    // network would have answered with success, so SignedIn staying false proves that it was never
    // asked.
    m_Internet.Online = false;
    EXPECT_EQ(Await(service.SaveUserState()).Status, UserStateModificationStatus::NoInternet);
    EXPECT_EQ(Await(service.SignInIntoNetwork("Facebook")).Status, UserStateModificationStatus::NoInternet);
    EXPECT_FALSE(m_Social.SignedIn) << "Nothing was attempted";
}

// No state is linked to "fb-1", so the device keeps "test-user" and its level 5 is written there.
// The steps go from 7 straight to 14: steps 8 to 13, which appear when another state is loaded,
// are absent. The stored model shows that the network was taken off the unfinished list at the
// end.
TEST_F(UserStateTest, ConnectingANewAccountSavesTheLocalProgressUnderIt)
{
    auto& service = Service();
    m_Model->SetLevel(5);
    const auto result = Await(service.SignInIntoNetwork("Facebook"));
    ASSERT_TRUE(result.IsSuccess()) << result.ToString();
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 14}));
    EXPECT_TRUE(service.HasEverConnectedToNetwork());
    EXPECT_EQ(
        (*Hosted::DocumentDatabase::Peek("SyncProgress/test-user/State/UserModel-UserStateTestModel"))["D"].AsString(),
        R"({"m_Level":5})");
    EXPECT_EQ(
        Stored<UserStateServiceStorage>(), R"({"m_UnfinishedNetworkSignIns":[],"m_HasEverConnectedToNetwork":true})");
}

// The account is linked to "state-a", so the device's level 2 gives way to the cloud's 30. The
// level is read from the model object that was loaded before the sign-in, which shows that living
// models are refilled, not replaced.
TEST_F(UserStateTest, AnAccountOfAnotherStateLoadsThatStateInPlace)
{
    Hosted::UserStateServer::Link("Facebook", "fb-1", "state-a");
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"N", 3}, {"F", true}}));
    Hosted::DocumentDatabase::Poke(
        "SyncProgress/state-a/State/UserModel-UserStateTestModel", Json::Object({{"D", R"({"m_Level":30})"}}));
    auto& service = Service();
    m_Model->SetLevel(2);
    // Part of this path, not a failure: the server has already moved the device to "state-a" while
    // the game's own data still names "test-user".
    m_Log.ExpectError("Server user [state-a] is not consistent with game data user [test-user]");

    const auto result = Await(service.SignInIntoNetwork("Facebook"));
    ASSERT_TRUE(result.IsSuccess()) << result.ToString();
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(m_Model->Level(), 30);
    EXPECT_EQ(service.GetGameStateIdFromServer(), "state-a");
    // The load also removes "F" from the state's document, which was put there above.
    EXPECT_FALSE(Hosted::DocumentDatabase::Peek("SyncProgress/state-a")->Contains("F"));
    EXPECT_EQ(m_Updater.Requests, 1);
    // Back to null once the load has ended; callers use this to tell that a new operation may
    // start.
    EXPECT_EQ(service.UserStateLoadProgress(), nullptr);
}

// Two sign-ins overlap. If the second were let through, it would find "state-a" as the stored id
// and level 2 on the device, and could write that 2 over the cloud's 30.
TEST_F(UserStateTest, ASignInStartedWhileAnotherLoadRunsIsRefusedAndSavesNothingOverTheStateThatFailedToLoad)
{
    using namespace Hosted::DocumentDatabase;
    Hosted::UserStateServer::Link("Facebook", "fb-1", "state-a");
    Poke("SyncProgress/state-a", Json::Object({{"N", 3}}));
    Poke("SyncProgress/state-a/State/UserModel-UserStateTestModel", Json::Object({{"D", R"({"m_Level":30})"}}));
    m_Log.AllowError("Error while loading state");
    m_Log.AllowError("HTTP status 500");
    auto& service = Service();
    m_Model->SetLevel(2);

    // The first's load fails and puts the device's own progress back; the second comes as the first waits after
    // reading it again, with the other state's id still stored, and the database answers again.
    SetFault(CloudStandIn::Database, Http::Fault::ServerError);
    auto first = service.SignInIntoNetwork("Facebook");
    // The lambda dereferences the progress at each check, so it relies on the first sign-in still
    // running until this stage comes.
    StepUntil([&] { return service.UserStateLoadProgress()->State() == Step::DelayAfterReinitializationStarted; });
    SetFault(CloudStandIn::Database, Http::Fault::None);
    const auto second = Await(service.SignInIntoNetwork("Facebook"));
    EXPECT_EQ(second.Status, UserStateModificationStatus::Failed);
    EXPECT_EQ(second.Error, "Another load of the player's state is running");
    // The first is awaited only now, so the second was refused while it was truly under way. Its
    // own outcome is unchanged by the refusal.
    EXPECT_EQ(Await(std::move(first)).Status, UserStateModificationStatus::RejectedSynchronization);
    EXPECT_EQ(m_Model->Level(), 2);
    EXPECT_EQ((*Peek("SyncProgress/state-a/State/UserModel-UserStateTestModel"))["D"].AsString(), R"({"m_Level":30})");
    // The second was turned away before it touched the network; a sign-out of its own would have
    // made this 2.
    EXPECT_EQ(m_Social.SignOuts, 1) << "only the first's own sign-out of the network that it failed to enter";

    // The next sign-in, alone, loads the account's state.
    m_Log.ExpectError("Server user [state-a] is not consistent with game data user [test-user]");
    EXPECT_TRUE(Await(service.SignInIntoNetwork("Facebook")).IsSuccess());
    EXPECT_EQ(m_Model->Level(), 30);
}

// Follows the observer's entries for models that come and go. An entry outlives its model and is
// handed to the next one of the same type, so the number grows with the models alive at once and
// not with the visits.
TEST_F(UserStateTest, ModelsReadAtEachVisitShareParticipantsAndTheirChangesReachTheCloudAndComeBackFromIt)
{
    auto& service = Service();
    const auto& observer =
        dynamic_cast<const UserStateSaveModelObserver&>(m_Container.Resolve<IUserStateSaveModelObserver>());
    const std::size_t participants = observer.ParticipantCount();
    // Each model is a temporary that dies at the end of its statement, so five visits need one
    // entry, and the last one leaves 5 stars stored.
    for (int visit = 1; visit <= 5; ++visit)
        UserStateVisitModel::LoadModel()->SetStars(visit);
    EXPECT_EQ(observer.ParticipantCount(), participants + 1) << "A gone model's participant serves the next one";
    // The pair keeps both models alive to the end of the test, so one takes the free entry and the
    // other needs a new one: participants + 2.
    const auto both = std::pair{UserStateVisitModel::LoadModel(), UserStateVisitModel::LoadModel()};
    EXPECT_EQ(observer.ParticipantCount(), participants + 2) << "Two models alive at once are two entries";

    // What a gone model changed is saved all the same.
    ASSERT_TRUE(Await(service.SaveUserState()).IsSuccess());
    EXPECT_EQ(
        (*Hosted::DocumentDatabase::Peek("SyncProgress/test-user/State/UserModel-UserStateVisitModel"))["D"].AsString(),
        R"({"m_Stars":5})");

    // A model read anew in a gone one's place is held back during a load, reads the loaded state and saves again.
    Hosted::UserStateServer::Link("Facebook", "fb-1", "state-a");
    Hosted::DocumentDatabase::Poke("SyncProgress/state-a", Json::Object({{"N", 3}}));
    Hosted::DocumentDatabase::Poke(
        "SyncProgress/state-a/State/UserModel-UserStateVisitModel", Json::Object({{"D", R"({"m_Stars":9})"}}));
    m_Log.ExpectError("Server user [state-a] is not consistent with game data user [test-user]");
    const auto visiting = UserStateVisitModel::LoadModel();
    ASSERT_TRUE(Await(service.SignInIntoNetwork("Facebook")).IsSuccess());
    // The new model and one of the older pair both show the cloud's 9, so each living model is
    // refilled, not just the latest.
    EXPECT_EQ(visiting->Stars(), 9);
    EXPECT_EQ(both.first->Stars(), 9);
    // Saving is held back during a load; this change reaching the store shows that it was released
    // afterwards.
    visiting->SetStars(10);
    EXPECT_EQ(Stored<UserStateVisitModel>(), R"({"m_Stars":10})");
}

TEST_F(UserStateTest, ACancelledOrRefusedSignInLeavesNothingBehind)
{
    auto& service = Service();
    m_Social.Answer = SocialAuthenticationActionStatus::Canceled;
    EXPECT_EQ(Await(service.SignInIntoNetwork("Facebook")).Status, UserStateModificationStatus::Canceled);
    // A cancelled sign-in ends right after step 2, before the server is involved.
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 2, 14}));

    m_Social.Answer = SocialAuthenticationActionStatus::Successful;
    m_Social.Account.clear(); // The server refuses a network without a user id.
    // Here the network accepts and the server then refuses, so the service has to undo the
    // network's sign-in itself. Otherwise the player would stay signed in to an account that the
    // server does not know.
    const auto refused = Await(service.SignInIntoNetwork("Facebook"));
    EXPECT_EQ(refused.Status, UserStateModificationStatus::NotAuthorizedOnServer);
    EXPECT_EQ(refused.Error, "No user id for the network Facebook");
    EXPECT_FALSE(m_Social.SignedIn) << "Signed out again";
    EXPECT_FALSE(Server().IsAuthorized());
    EXPECT_FALSE(service.HasEverConnectedToNetwork());
}

// The cloud holds no document for "test-user", so the synchronisation fails. The game is
// reinitialised all the same, and the device is no longer authorised afterwards.
TEST_F(UserStateTest, ALoadWithoutACloudStateStillReinitialisesAndLogsOut)
{
    auto& service = Service();
    m_Log.ExpectError("No documents to load, stateId = test-user");
    const auto result = Await(service.LoadUserState());
    EXPECT_EQ(result.ToString(),
        "[Status: RejectedSynchronization, SyncStatus: Fail, Error: Problem with synchronization, SyncError: No "
        "documents to load]");
    // Steps 2 and 3 are missing, as no network is signed in to. Steps 12 and 13 are missing as
    // well, and the updater gets no request, whereas a load that succeeds runs through both and
    // asks once.
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 14}));
    EXPECT_FALSE(Server().IsAuthorized());
    EXPECT_EQ(m_Updater.Requests, 0);
}

TEST_F(UserStateTest, AnUnfinishedSignInFoundAtStartLogsOutBeforeAnythingSavesAndSignsTheNetworkOut)
{
    // A kill after the server had moved the device to another state.
    Hosted::Backend::BackendAuth::Current().SignOut();
    // Both models must be stored before the first Service() call, as the server and the service
    // read them when they are created.
    Store<UserStateServerStorage>(R"({"ServerId":"state-b","GameStateId":"state-b"})");
    Store<UserStateServiceStorage>(R"({"m_UnfinishedNetworkSignIns":["Facebook"]})");
    m_Social.SignedIn = true;
    m_Social.Initialized = false;
    auto& service = Service();
    // The id is the device's own again at once, though the network cannot be signed out yet.
    // Progress saved in the meantime thus does not go to "state-b".
    EXPECT_EQ(service.GetGameStateIdFromServer(), "test-user");
    Skip(1);
    EXPECT_EQ(m_Social.SignOuts, 0) << "Waits for the network";
    m_Social.Initialized = true;
    StepUntil([this] { return m_Social.SignOuts == 1; });
    // SignOuts rises inside SignOut, before the waiting service resumes, so it needs these frames
    // to take the network off the list and store that.
    StepFrames(2);
    EXPECT_EQ(
        Stored<UserStateServiceStorage>(), R"({"m_UnfinishedNetworkSignIns":[],"m_HasEverConnectedToNetwork":false})");
}

TEST_F(UserStateTest, TheServersRequestIsScrambledAndDigested)
{
    // The text contains a letter of more than one byte, so the round trip also covers bytes
    // outside ASCII. The last character tells the number of rounds, '3' for three, and Unscramble
    // is given no other hint of it.
    for (int rounds = 2; rounds <= 4; ++rounds) {
        const std::string scrambled = Hosted::UserStateServer::Scramble(R"({"GameStateId":"ä"})", rounds);
        EXPECT_EQ(scrambled.back(), '0' + rounds);
        EXPECT_EQ(Hosted::UserStateServer::Unscramble(scrambled), R"({"GameStateId":"ä"})");
    }
    const Hosted::UserStateServer::Secrets secrets{"p", "salt", "none", {"a", "b", "c", "d"}};
    const std::string protection = Hosted::UserStateServer::ProtectionDigest(secrets, {"none"}, 3);
    // 32 characters of digest are followed by the third argument as two digits: 32 + 2 = 34, and 3
    // becomes "03".
    EXPECT_EQ(protection.size(), 34u);
    EXPECT_EQ(protection.substr(32), "03");

    auto settings = UserStateServerSettingsAsset::Instance().ToSettings();
    // Constructing the server with 101 values is accepted; it is Init that rejects them.
    settings.CryptValues.assign(101, "x");
    auto& user = m_Container.Resolve<Kestrel::Template::UserData::IUserModelData>();
    UserStateServer tooMany(
        LoggerCreator::ForChannel("UserStateServer"), UserStateServerStorage::LoadModel(), settings, user, nullptr);
    EXPECT_THROW(tooMany.Init(), ArgumentException);
}

TEST_F(UserStateTest, WithoutAnEndpointEveryAuthorisationFailsWithoutARequest)
{
    // Set before Service() starts anything. Both endpoints are overridden, so the result does not
    // depend on which of the two is in use.
    m_Config.Set("UserStateSettings",
        R"({"ServerConfigOverride": {"ProductionServerEndpoint": "", "DevelopmentServerEndpoint": ""}})");
    m_Log.ExpectError("Endpoint is null or empty.");
    m_Log.ExpectError("Endpoint is not set. Cannot authorize user.");
    const auto result = Await(Service().SaveUserState());
    EXPECT_EQ(result.Status, UserStateModificationStatus::NotAuthorizedOnServer);
    EXPECT_EQ(result.Error, "No server endpoint set");
}

// The service under the migration is replaced by one whose load throws. The exception has to reach
// the caller, yet the finishing event must still be raised, and the target must stay stored.
TEST_F(UserStateTest, AMigrationThatThrowsStillEndsAndKeepsItsTarget)
{
    struct ThrowingState : Owner, IUserStateService {
        bool HasEverConnectedToNetwork() const override { return false; }
        void Init() override {}
        std::string GetGameStateIdFromServer() const override { return "mine"; }
        Task<UserStateModificationResult> SignInIntoNetwork(std::string) override
        {
            return TaskFromResult(UserStateModificationResult{});
        }
        Task<UserStateModificationResult> SignOutFromNetwork(std::string) override
        {
            return TaskFromResult(UserStateModificationResult{});
        }
        Task<UserStateModificationResult> SaveUserState() override
        {
            return TaskFromResult(UserStateModificationResult{});
        }
        Task<UserStateModificationResult> LoadUserState() override
        {
            return TaskFromResult(UserStateModificationResult{});
        }
        Task<UserStateModificationResult> LoadCustomUserState(std::string) override
        {
            // Not a coroutine, so the exception leaves at the call itself, before there is a task
            // to await.
            throw Exception("the store is gone");
        }
        UserStateLoadProgressPtr UserStateLoadProgress() const override { return nullptr; }
    } state;
    Service();
    const auto storage = UserStateProgressMigrationServiceStorage::LoadModel();
    UserStateProgressMigrationService migration(LoggerCreator::ForChannel("UserStateProgressMigration"), storage,
        m_Container.Resolve<Kestrel::Platform::Synchronization::ISynchronizationService>(), state, m_Config,
        m_Container.Resolve<Kestrel::Platform::Reinitialization::IReinitializationService>());
    migration.Init();
    // Played by hand in place of a real save: the first id equals the one that the state above
    // reports, and "theirs" is the state to move to. This is what makes the migration pending.
    m_Container.Resolve<Kestrel::Platform::Synchronization::ISynchronizationService>().StateSaved.SafeInvoke(
        {"mine", SynchronizationResultStatus::NeedMigration, "theirs", {}});
    EXPECT_TRUE(migration.HasPendingProgressMigration());
    int finished = 0;
    migration.ProgressMigrationFinished.Subscribe(this, [&] { ++finished; });
    EXPECT_THROW(Await(migration.TryMigrateProgress()), Exception);
    // Exactly one event, although the load threw, so a listener that waits for the end is not left
    // hanging.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(storage->MigrateIntoStateId(), "theirs");
}

/// Hands the one asynchronous step that registers to the test.
struct TestDeletion final : Kestrel::Template::Features::DeleteUser::IDeleteUserService {
    void AddProcessor(Kestrel::Template::Features::DeleteUser::IDeleteUserDataProcessor&) override {}
    void AddAsyncProcessor(Kestrel::Template::Features::DeleteUser::IDeleteUserDataAsyncProcessor& processor) override
    {
        processor.RegisterLogger(LoggerCreator::ForChannel("DeleteUser"));
        Step = &processor;
    }
    // Needs a registered step, as Step is null until then; the test calls Init on its step first.
    Task<> DeleteUser() override { return Step->DeleteData(); }
    bool IsUserDeletedInCurrentSession() const override { return false; }
    void EnableExitApplicationOnDeletion() override {}

    // Not owned: the step belongs to the test and must outlive any call of DeleteUser.
    Kestrel::Template::Features::DeleteUser::IDeleteUserDataAsyncProcessor* Step = nullptr;
};

// Deletes twice: first with no active network, where only the start and finish lines are logged,
// then with two.
TEST_F(UserStateTest, AnAccountDeletionSignsOutOfEachNetworkInTurnAndKeepsTheState)
{
    TestDeletion deletion;
    UserStateUserDeletionService step(deletion, Service(), m_Social);
    step.Init();
    ASSERT_EQ(deletion.Step, &step);

    Await(deletion.DeleteUser());
    EXPECT_TRUE(m_Social.SignOutSteps.empty()) << "Nothing to sign out of";
    EXPECT_TRUE(m_Log.Contains("UserStateUserDeletionService: start"));
    EXPECT_TRUE(m_Log.Contains("UserStateUserDeletionService: finish"));

    ASSERT_EQ(Await(Service().SignInIntoNetwork("Facebook")).Status, UserStateModificationStatus::Success);
    // Noted before the deletion, since the sign-outs must leave both the state's id and the
    // authorisation as they were.
    const std::string state = Service().GetGameStateIdFromServer();
    const bool wasAuthorized = Server().IsAuthorized();
    // The second name is there only for the order: SignOut in the double accepts any network.
    m_Social.Active = {"Facebook", "GoogleSignIn"};
    Await(deletion.DeleteUser());
    // One network ends before the next starts. Run side by side, the two-frame sign-outs would put
    // both starts first.
    EXPECT_EQ(m_Social.SignOutSteps,
        (std::vector<std::string>{"start Facebook", "end Facebook", "start GoogleSignIn", "end GoogleSignIn"}));
    EXPECT_EQ(Service().GetGameStateIdFromServer(), state);
    EXPECT_EQ(Server().IsAuthorized(), wasAuthorized);
}

TEST(UserStateReinitializingViewTest, EachStageFillsItsOwnSlice)
{
    using enum UserStateReinitializingViewProgressState;
    // The weights add up to 100, so each is also its stage's share of the bar in percent.
    const std::vector<UserStateReinitializingViewProgressWeight> weights = {{Auth, 10}, {AuthStateSelection, 10},
        {StateProcessing, 30}, {Reinitialization, 30}, {DelayAfterReinitialization, 10}, {ConfigsUpdate, 10}};
    // The stages before it fill 10 + 10 = 20, and half of its own 30 adds 15: 35 of 100.
    EXPECT_FLOAT_EQ(StagedProgressValue(weights, StateProcessing, 0.5f), 0.35f);
    // Outside the stages the given value is passed through unchanged.
    EXPECT_FLOAT_EQ(StagedProgressValue(weights, None, 0.4f), 0.4f);
    // Auth's 50 of 100 is filled, and the 0.7 adds nothing because the stage has no share of its
    // own.
    EXPECT_FLOAT_EQ(StagedProgressValue({{Auth, 50}, {ConfigsUpdate, 50}}, StateProcessing, 0.7f), 0.5f)
        << "A stage without weight keeps the bar where it is";
    // The end of the process belongs to the last stage, so the bar does not fall back when the
    // load finishes.
    EXPECT_EQ(ToViewState(Step::ProcessFinished), ConfigsUpdate);
}

} // namespace
} // namespace Testing
