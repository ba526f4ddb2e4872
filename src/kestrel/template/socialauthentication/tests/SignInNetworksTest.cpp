/*
 * Runs the game's own sign-in start-up command against local versions of the Facebook, Google and
 * Apple SDKs and checks results, stored records, log lines and restored sessions. A scripted
 * chooser takes the place of the account screen and counts how often a player would have been
 * asked. It is bound in the outer container, while each launch gets a child container, so the
 * script and the count carry over from one launch to the next. A test calls Launch first, fills
 * the chooser's answers, then signs in and reads the stored JSON. Faults and resource overrides
 * meant for start-up have to be set before Launch.
 */
#include "engine/core/Resources.h"
#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "hosted/signin/IAppleAuthManager.h"
#include "hosted/signin/LocalFacebookSdk.h"
#include "hosted/signin/SignInSettings.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/socialauthentication/SocialAuthenticationInitCommand.h"
#include "kestrel/template/socialauthentication/applesignin/AppleSignInAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetwork.h"
#include "kestrel/template/socialauthentication/facebook/FacebookAuthenticationNetworkAdapter.h"
#include "kestrel/template/socialauthentication/googlesignin/GoogleSignInAuthenticationNetwork.h"
#include "support/FeatureTest.h"

namespace Kestrel::Template::Features::SocialAuthentication {
namespace {

using namespace Hosted::SignIn;
using namespace Platform::SocialAuthentication;
using Networks::AppleSignIn::AppleSignInAuthenticationNetworkStorage;
using Networks::Facebook::FacebookAuthenticationNetworkStorage;
using Networks::GoogleSignIn::GoogleSignInAuthenticationNetworkStorage;
using Status = SocialAuthenticationActionStatus;

/// Answers each request with the next of its answers, a frame later.
class ScriptedChooser final : public IAccountChooser, public Owner {
public:
    Task<ChooserResult> Choose(std::string network, std::function<void(bool)> visibility) override
    {
        // The size of this list is what tests use to prove that a sign-in or a launch did or did
        // not ask the player. It is recorded before the first suspension, so a request counts even
        // while its answer is pending.
        Requests.push_back(network + "@" + Format("{0:0.0}", Time::Now()));
        if (visibility)
            visibility(false);
        // The pause keeps the covered and uncovered calls in different frames, and makes the
        // caller really wait for its answer.
        co_await Wait::NextFrame();
        if (visibility)
            visibility(true);
        // An empty script cancels. Tests rely on this when a launch asks again: with one Account
        // in the script, the first sign-in uses it up and the request during the second launch is
        // cancelled.
        if (Answers.empty())
            co_return ChooserResult{ChooserAnswer::Cancel, std::nullopt};
        const ChooserAnswer answer = Answers.front();
        Answers.erase(Answers.begin());
        // Account 2 is the one m_Account holds, so tests can compare stored values with it. The
        // other answers carry no account.
        co_return ChooserResult{answer, answer == ChooserAnswer::Account ? SampleAccountNumbered(2) : std::nullopt};
    }

    std::vector<ChooserAnswer> Answers;
    std::vector<std::string> Requests;
};

// Fixture that keeps the chooser and the outer container for the whole test and replaces the inner
// container at each launch.
class SignInNetworksTest : public Testing::FeatureTest {
protected:
    // The chooser is bound by reference in the outer container, which the container of each launch
    // has as its parent.
    SignInNetworksTest() { m_Container.Bind<IAccountChooser>().FromReference(m_Chooser).AsOverride(); }

    void TearDown() override
    {
        // The launch's container was built on a pointer to m_Container, so it has to go before the
        // base class tears down.
        m_Run.reset();
        FeatureTest::TearDown();
    }

    /// Starts the game's command, as a launch would, in a container of its own.
    ISocialAuthenticationServiceExtended& Launch(bool withApple = false)
    {
        // Without this reset the old container would still be alive while make_unique builds the
        // new one, and two launches would overlap.
        m_Run.reset();
        m_Run = std::make_unique<Container>(&m_Container);
        if (withApple) {
            // Each launch with Apple gets a new manager, with no credential from the launch
            // before. Tests reach it through m_Apple to revoke a credential or tamper with the
            // state.
            m_Apple = std::make_shared<LocalAppleAuthManager>(m_Chooser);
            m_Run->Bind<IAppleAuthManager>().FromInstance(m_Apple).AsOverride();
        }
        Start<SocialAuthenticationInitCommand>(*m_Run);
        // Take a new reference after each launch: the container this one was resolved from is
        // discarded by the next call.
        auto& service = m_Run->Resolve<ISocialAuthenticationServiceExtended>();
        StepUntil([&service] { return service.AreAllNetworksInitialized(); });
        return service;
    }

    SocialAuthenticationSignInResult SignIn(const std::string& network)
    {
        // Resolves from the current container at each call, so it works after a relaunch without a
        // fresh reference. Launch must have run before, as m_Run is null until then.
        return Await(m_Run->Resolve<ISocialAuthenticationServiceExtended>().SignIn(network));
    }

    void SignOut(const std::string& network)
    {
        Await(m_Run->Resolve<ISocialAuthenticationServiceExtended>().SignOut(network));
    }

    // Writes a whole new settings object, so a later call replaces the earlier fault instead of
    // adding to it. Tests use it before a launch to disturb the start-up, and after one to disturb
    // the next sign-in.
    static void SetFault(SignInFault fault)
    {
        SignInSettings settings;
        settings.Fault = fault;
        settings.Write();
    }

    template <class Model>
    static Json StoredJson()
    {
        // The result is a snapshot parsed at the time of the call; after another sign-in or
        // sign-out, call it again.
        return Json::Parse(Stored<Model>());
    }

    // The optional is dereferenced without a check, so the sample accounts must include number 2.
    const SampleAccount m_Account = *SampleAccountNumbered(2);
    ScriptedChooser m_Chooser;
    std::shared_ptr<LocalAppleAuthManager> m_Apple;
    // Declared last and so destroyed first, before the chooser and the Apple manager that its
    // services use.
    std::unique_ptr<Container> m_Run;
};

// Follows one account through sign-in, relaunch and sign-out. A single answer is scripted, so if
// the second launch asked again it would be cancelled and the later checks would fail.
TEST_F(SignInNetworksTest, FacebookSignsInWithItsPictureAndStaysSignedInAcrossLaunches)
{
    auto& service = Launch();
    EXPECT_EQ(service.SupportedNetworks(), (std::vector<std::string>{"Facebook", "GoogleSignIn"}));
    m_Chooser.Answers = {ChooserAnswer::Account};
    EXPECT_EQ(SignIn("Facebook").NetworkResult.Status, Status::Successful);

    const std::string id = m_Account.UserIdOn("Facebook");
    const Json stored = StoredJson<FacebookAuthenticationNetworkStorage>();
    EXPECT_EQ(stored["UserId"], Json(id));
    EXPECT_EQ(stored["RequestedPermissions"].Dump(), R"(["public_profile","email"])");
    EXPECT_EQ(stored["Name"], Json(m_Account.Name));
    EXPECT_EQ(stored["Email"], Json(m_Account.Email));
    const auto picture = m_Run->Resolve<ISocialAuthenticationAvatarsSystem>().GetTexture("Facebook", id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width, 200);
    EXPECT_EQ(picture->Source, DataFolder::Persistent() / "Avatars/Facebook" / (id + ".png"));
    // Reads the real token back from its file to make sure that its text never reached the log.
    EXPECT_FALSE(m_Log.Contains(Json::Parse(*Files::Read(LocalFacebookSdk::TokenFile()))["Token"].AsString()));
    // This is an exact comparison, so one extra permission bit for the group or for others fails
    // it.
    EXPECT_EQ(std::filesystem::status(LocalFacebookSdk::TokenFile()).permissions(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the token is for the player's account only";

    auto& again = Launch();
    // The count is still 1 after the second launch: the session was restored without showing the
    // chooser.
    EXPECT_EQ(m_Chooser.Requests.size(), 1);
    EXPECT_EQ(again.IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::True);
    EXPECT_EQ(again.GetNetworkUserInformation("Facebook")->Name, m_Account.Name);

    SignOut("Facebook");
    EXPECT_EQ(again.IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::False);
    EXPECT_FALSE(std::filesystem::exists(LocalFacebookSdk::TokenFile()));
    // The record is read again because the earlier snapshot still holds the user id. Signing out
    // clears the id alone among the two fields checked here; the name stays.
    const Json after = StoredJson<FacebookAuthenticationNetworkStorage>();
    EXPECT_TRUE(after["UserId"].IsNull());
    EXPECT_EQ(after["Name"], Json(m_Account.Name));
    // The picture is kept once a lifetime.
    EXPECT_TRUE(m_Run->Resolve<ISocialAuthenticationAvatarsSystem>().HasTexture("Facebook", id));
}

// The three answers are used up in order: Account by the first sign-in, Cancel by the second and
// Fail by the third. The first one puts a name and an e-mail in the record, so that the test can
// show what a later cancel leaves there.
TEST_F(SignInNetworksTest, AFacebookLoginThatIsCancelledOrFailsForgetsTheUserButNotTheName)
{
    Launch();
    m_Chooser.Answers = {ChooserAnswer::Account, ChooserAnswer::Cancel, ChooserAnswer::Fail};
    SignIn("Facebook");
    SignOut("Facebook");

    EXPECT_EQ(SignIn("Facebook").NetworkResult.Status, Status::Canceled);
    Json stored = StoredJson<FacebookAuthenticationNetworkStorage>();
    EXPECT_TRUE(stored["UserId"].IsNull());
    EXPECT_TRUE(stored["RequestedPermissions"].IsNull());
    EXPECT_EQ(stored["Email"], Json(m_Account.Email));

    m_Log.ExpectError("[SignIn] Error: The simulated login failed");
    const auto failed = SignIn("Facebook");
    EXPECT_EQ(failed.NetworkResult.Status, Status::Failed);
    EXPECT_EQ(failed.NetworkResult.ErrorMessage, "The simulated login failed");
    EXPECT_TRUE(m_Run->Resolve<ISocialAuthenticationService>().ActiveNetworks().empty());
}

// Three accounts are scripted although two requests are expected. A third attempt would thus find
// an answer and raise the count to 3, so the count of 2 shows that the retry happens once.
TEST_F(SignInNetworksTest, ALoginWithoutUserIdIsTriedOnceMoreAndThenRefused)
{
    m_Log.ExpectError(
        "[SignIn] We've detected that network UserId is empty, trying to sign out and login one more time");
    m_Log.ExpectError("[SignIn] The network UserId is still empty after the second login, signing out");
    Launch();
    SetFault(SignInFault::NoUserId);
    m_Chooser.Answers = {ChooserAnswer::Account, ChooserAnswer::Account, ChooserAnswer::Account};
    const double started = Time::Now();
    const auto result = SignIn("Facebook");
    EXPECT_EQ(result.NetworkResult.Status, Status::Failed);
    EXPECT_EQ(m_Chooser.Requests.size(), 2);
    // The chooser answers within a frame, so the half second has to come from a pause elsewhere on
    // the sign-in path.
    EXPECT_GE(Time::Now() - started, 0.5);
    EXPECT_EQ(m_Run->Resolve<ISocialAuthenticationService>().IsNetworkSignedIn("Facebook"),
        SocialAuthenticationBoolean::False);
    EXPECT_FALSE(std::filesystem::exists(LocalFacebookSdk::TokenFile()));
    EXPECT_TRUE(m_Run->Resolve<ISocialAuthenticationService>().ActiveNetworks().empty());
}

// The second launch finds an active network without a token and asks for a login. The script is
// empty by then, so that login is cancelled: Facebook still counts as initialized, but is neither
// signed in nor active.
TEST_F(SignInNetworksTest, AnActiveFacebookWhoseTokenIsGoneLogsInDuringStartUp)
{
    Launch();
    m_Chooser.Answers = {ChooserAnswer::Account};
    SignIn("Facebook");

    // Has to be written before Launch, as the token is looked for while the networks start.
    SetFault(SignInFault::ForgetToken);
    auto& service = Launch();
    EXPECT_EQ(m_Chooser.Requests.size(), 2);
    EXPECT_TRUE(service.IsNetworkInitialized("Facebook"));
    EXPECT_EQ(service.IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::False);
    EXPECT_TRUE(service.ActiveNetworks().empty());
    EXPECT_TRUE(m_Log.Contains("[RestoreSignIn] Performing login, first attempt: True"));
}

// The user's name comes from a separate request after the login, and its failure or delay must not
// turn a successful sign-in into a failed one.
TEST_F(SignInNetworksTest, SlowAndFailingGraphRequestsNeverChangeTheSignIn)
{
    Launch();
    m_Log.ExpectError("Error while fetching user data from Facebook: The simulated graph request failed");
    SetFault(SignInFault::GraphError);
    m_Chooser.Answers = {ChooserAnswer::Account, ChooserAnswer::Account};
    EXPECT_EQ(SignIn("Facebook").NetworkResult.Status, Status::Successful);
    // The failed request leaves an empty string here, not null.
    EXPECT_EQ(StoredJson<FacebookAuthenticationNetworkStorage>()["Name"], Json(""));
    SignOut("Facebook");

    // The request outlives the time limit, and still writes its answer.
    SetFault(SignInFault::GraphTimeout);
    const double started = Time::Now();
    // Started without Await, so that the test can look at the record while the sign-in is still
    // pending. After 35 seconds it is unfinished and the name is empty; it completes about 60
    // seconds after the start, with the name written.
    const auto task = m_Run->Resolve<ISocialAuthenticationServiceExtended>().SignIn("Facebook");
    Advance(35);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(StoredJson<FacebookAuthenticationNetworkStorage>()["Name"], Json(""));
    StepUntil([&task] { return task.IsCompleted(); }, 120);
    EXPECT_EQ(task.Result().NetworkResult.Status, Status::Successful);
    EXPECT_NEAR(Time::Now() - started, 60, 1);
    EXPECT_EQ(StoredJson<FacebookAuthenticationNetworkStorage>()["Name"], Json(m_Account.Name));
}

TEST_F(SignInNetworksTest, FacebookSettingsAndPictureSizes)
{
    using namespace Networks::Facebook;
    using Networks::FacebookGeneral::FacebookAuthenticationNetworkAvatarSize;
    // Takes the JSON through the same asset and ToConfig steps as a real record and joins the
    // permissions in order, so the expected strings check order and duplicates too.
    const auto permissions = [](const char* json) {
        const auto config = std::dynamic_pointer_cast<const FacebookAuthenticationNetworkConfig>(
            FromJson<FacebookAuthenticationNetworkConfigAsset>(Json::Parse(json)).ToConfig());
        return Strings::Join(",", *config->Permissions);
    };
    EXPECT_EQ(permissions("{}"), "public_profile");
    // The gaming defaults come first and the additional permissions follow. The requested
    // "gaming_profile" is already among the defaults, so it is not repeated and only "email" is
    // added.
    EXPECT_EQ(permissions(R"({"m_UseGamingDefaultPermissions": true,
        "m_RequestedAdditionalPermissions": ["email", "gaming_profile"]})"),
        "gaming_profile,gaming_user_picture,email");
    // With the defaults ignored and nothing requested, the list is empty, not "public_profile".
    EXPECT_EQ(permissions(R"({"m_IgnoreDefaultPermissions": true})"), "");

    using Adapter::AvatarSizeText;
    EXPECT_EQ(AvatarSizeText(FacebookAuthenticationNetworkAvatarSize::Small, 0), "?type=small");
    // A named size ignores the width, here 9. Custom uses it, but falls back to the large type
    // when the width is 0.
    EXPECT_EQ(AvatarSizeText(FacebookAuthenticationNetworkAvatarSize::Normal, 9), "?type=normal");
    EXPECT_EQ(AvatarSizeText(FacebookAuthenticationNetworkAvatarSize::Custom, 0), "?type=large");
    EXPECT_EQ(AvatarSizeText(FacebookAuthenticationNetworkAvatarSize::Custom, 200), "?width=200");
    // 7 is no named size, which must raise an exception and not yield some default text.
    EXPECT_THROW(
        AvatarSizeText(static_cast<FacebookAuthenticationNetworkAvatarSize>(7), 0), ArgumentOutOfRangeException);
}

// One cancelled and one successful sign-in make two requests. The second launch restores the user
// without a third.
TEST_F(SignInNetworksTest, GoogleSignsInWithoutAskingTheSdkAtStartUp)
{
    Launch();
    m_Chooser.Answers = {ChooserAnswer::Cancel, ChooserAnswer::Account};
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.Status, Status::Canceled);
    EXPECT_TRUE(m_Log.Contains("[Adapter] SignIn: cancelled"));
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.Status, Status::Successful);
    const Json stored = StoredJson<GoogleSignInAuthenticationNetworkStorage>();
    EXPECT_EQ(stored["UserId"], Json(m_Account.UserIdOn("GoogleSignIn")));
    EXPECT_EQ(stored["FullName"], Json(m_Account.Name));

    auto& again = Launch();
    EXPECT_EQ(again.IsNetworkSignedIn("GoogleSignIn"), SocialAuthenticationBoolean::True);
    EXPECT_EQ(again.GetNetworkUserInformation("GoogleSignIn")->Email, m_Account.Email);
    SignOut("GoogleSignIn");
    EXPECT_TRUE(StoredJson<GoogleSignInAuthenticationNetworkStorage>()["UserId"].IsNull());
    EXPECT_EQ(StoredJson<GoogleSignInAuthenticationNetworkStorage>()["FullName"], Json(m_Account.Name));
    // Still 2, so neither the relaunch nor the sign-out asked for an account.
    EXPECT_EQ(m_Chooser.Requests.size(), 2);
}

// The log line carries the SDK's own message after the status, while the error handed to the
// caller ends with the status.
TEST_F(SignInNetworksTest, GoogleFailuresAreNamedByTheirStatus)
{
    Launch();
    m_Log.ExpectError("[Adapter] SignIn failed with status [InternalError]: The simulated sign-in failed");
    m_Chooser.Answers = {ChooserAnswer::Fail};
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.ErrorMessage, "[Adapter] SignIn failed with status [InternalError]");

    m_Log.ExpectError("SignIn result has null or empty UserId");
    SetFault(SignInFault::NoUserId);
    // One answer is enough: a missing user id is refused at once. A second try, such as Facebook
    // makes, would find the script empty and end as cancelled instead of with this message.
    m_Chooser.Answers = {ChooserAnswer::Account};
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.ErrorMessage, "SignIn result has null or empty UserId");
    EXPECT_EQ(m_Run->Resolve<ISocialAuthenticationService>().IsNetworkSignedIn("GoogleSignIn"),
        SocialAuthenticationBoolean::False);
}

// One network that fails to start must not hold back the others. The Facebook record names just
// its type, so its settings keep their defaults.
TEST_F(SignInNetworksTest, WithoutItsRecordGoogleNeverStartsAndTheOthersDo)
{
    m_Log.ExpectError("Exception while network [GoogleSignIn] init:");
    // The override has to be in place before Launch, which reads the configuration as it starts
    // the networks.
    Resources::Override(std::string(SocialAuthenticationConfigsHolderAsset::Path) + ".json",
        R"({"m_NetworkConfigs": [{"$type": "FacebookAuthenticationNetworkConfigAsset"}]})");
    auto& service = Launch();
    EXPECT_FALSE(service.IsNetworkInitialized("GoogleSignIn"));
    EXPECT_TRUE(service.IsNetworkInitialized("Facebook"));
    // The network is known here but did not start. A network whose adapter is unsupported is
    // reported as "Unknown network" instead.
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.ErrorMessage, "Network not initialized");
    // Without a Facebook record the defaults ask for the public profile only.
    m_Chooser.Answers = {ChooserAnswer::Account};
    SignIn("Facebook");
    EXPECT_EQ(
        StoredJson<FacebookAuthenticationNetworkStorage>()["RequestedPermissions"].Dump(), R"(["public_profile"])");
}

// A missing asset gives an empty list of configurations, with the same outcome as a missing Google
// record: Facebook starts on its defaults and Google does not.
TEST_F(SignInNetworksTest, WithoutTheConfigsAssetTheNetworksStillStart)
{
    m_Log.ExpectError("The networks start without their settings");
    m_Log.ExpectError("Exception while network [GoogleSignIn] init:");
    Resources::Override(std::string(SocialAuthenticationConfigsHolderAsset::Path) + ".json", std::nullopt);
    auto& service = Launch();
    EXPECT_TRUE(m_Run->Resolve<ISocialAuthenticationConfigsService>().Configs().empty());
    EXPECT_TRUE(service.IsNetworkInitialized("Facebook"));
    EXPECT_FALSE(service.IsNetworkInitialized("GoogleSignIn"));
}

// The same asset is converted twice. The development build yields "dev" and an empty secret, the
// production build "prod" and "s".
TEST_F(SignInNetworksTest, GoogleTakesTheClientIdOfItsBuild)
{
    const auto asset = FromJson<Networks::GoogleSignIn::GoogleSignInAuthenticationNetworkConfigAsset>(Json::Parse(
        R"({"m_DevelopmentWebClientId": "dev", "m_ProductionWebClientId": "prod", "m_ProductionClientSecret": "s"})"));
    for (const bool development : {true, false}) {
        // Must come before ToConfig, because the build is looked at during the conversion and not
        // when the asset is parsed.
        AppInfo::SetDevelopment(development);
        const auto config =
            std::dynamic_pointer_cast<const Networks::GoogleSignIn::GoogleSignInAuthenticationNetworkConfig>(
                asset.ToConfig());
        EXPECT_EQ(config->WebClientId, development ? "dev" : "prod");
        EXPECT_EQ(config->ClientSecret, development ? "" : "s");
    }
}

// First asks the factory directly, with both values of its flag, then replaces the adapter by a
// binding that applies to the Google network alone.
TEST_F(SignInNetworksTest, GoogleTakesItsAdapterFromTheFactoryUnlessItIsGivenOne)
{
    using namespace Networks::GoogleSignIn::Adapter;
    LocalGoogleSignIn sdk(m_Chooser);
    const GoogleSignInAuthenticationNetworkAdapterFactory factory(sdk);
    for (const bool supportIos : {true, false})
        EXPECT_TRUE(factory.CreateAdapter(LoggerCreator::ForChannel("Test"), supportIos)->IsSupported()) << supportIos;

    // Where the platform has no Google sign-in, the empty adapter leaves the network out.
    m_Container.Bind<IGoogleSignInAuthenticationNetworkAdapter>()
        .To<GoogleSignInAuthenticationNetworkEmptyAdapter>()
        .WhenInjectedInto<Networks::GoogleSignIn::GoogleSignInAuthenticationNetwork>();
    auto& service = Launch();
    EXPECT_EQ(service.SupportedNetworks(), std::vector<std::string>{"Facebook"});
    // The unsupported network is dropped before initialization, so there is no attempt in the log.
    EXPECT_FALSE(m_Log.Contains("Start initializing GoogleSignIn"));
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.ErrorMessage, "Unknown network");
}

// Launch is called without an Apple manager here, so the network is left out and asking for it
// gives the same error as an unknown name.
TEST_F(SignInNetworksTest, AppleIsLeftOutWhereThePlatformHasNoSignInWithApple)
{
    auto& service = Launch();
    EXPECT_FALSE(service.IsNetworkSupported("AppleSignIn"));
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.ErrorMessage, "Unknown network");
    EXPECT_FALSE(m_Log.Contains("Start initializing AppleSignIn"));
}

// Two accounts are scripted for three sign-ins. The one after the sign-out needs no chooser, so
// the second answer is left for the full login that follows the revocation.
TEST_F(SignInNetworksTest, AppleSignsInFullyOnceAndThenWithoutAScreen)
{
    auto& service = Launch(true);
    EXPECT_EQ(service.SupportedNetworks().front(), "AppleSignIn");
    m_Chooser.Answers = {ChooserAnswer::Account, ChooserAnswer::Account};
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.Status, Status::Successful);
    Json stored = StoredJson<AppleSignInAuthenticationNetworkStorage>();
    EXPECT_EQ(stored["UserId"], Json(m_Account.UserIdOn("AppleSignIn")));
    EXPECT_EQ(stored["FullName"], Json(m_Account.Name));
    EXPECT_EQ(stored["Email"], Json(m_Account.Email));
    EXPECT_TRUE(stored["LoggedInOnce"].AsBool());
    EXPECT_TRUE(m_Log.Contains("[FullLogin] Login options: IncludeFullName, IncludeEmail"));

    SignOut("AppleSignIn");
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.Status, Status::Successful);
    EXPECT_EQ(m_Chooser.Requests.size(), 1);

    // A revocation while signed in is a sudden sign-out; the next sign-in is a full one, which keeps name and e-mail.
    m_Apple->Revoke(m_Account.UserIdOn("AppleSignIn"));
    // Gives the revocation time to reach the service before the active networks are checked.
    StepFrames(2);
    EXPECT_TRUE(service.ActiveNetworks().empty());
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.Status, Status::Successful);
    EXPECT_EQ(m_Chooser.Requests.size(), 2);
    EXPECT_EQ(StoredJson<AppleSignInAuthenticationNetworkStorage>()["FullName"], Json(m_Account.Name));
}

// Three attempts, of which none succeeds, must produce three different nonces. The last one gets
// an account from the chooser and is refused only because the returned state was altered.
TEST_F(SignInNetworksTest, AppleNoncesAndStatesAreFreshAndTheStateIsChecked)
{
    Launch(true);
    m_Chooser.Answers = {ChooserAnswer::Cancel, ChooserAnswer::Fail, ChooserAnswer::Account};
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.Status, Status::Canceled);
    m_Log.ExpectError("[FullLogin] The simulated sign-in failed");
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.ErrorMessage, "The simulated sign-in failed");

    m_Log.ExpectError("[FullLogin] RandomState mismatch");
    m_Apple->TamperWithState = true;
    EXPECT_EQ(SignIn("AppleSignIn").NetworkResult.ErrorMessage, "RandomState mismatch");
    EXPECT_TRUE(StoredJson<AppleSignInAuthenticationNetworkStorage>()["UserId"].IsNull());

    ASSERT_EQ(m_Apple->Nonces.size(), 3);
    const std::set<std::string> distinct(m_Apple->Nonces.begin(), m_Apple->Nonces.end());
    EXPECT_EQ(distinct.size(), 3);
    std::string all;
    // At the nonces' length of 32, 200 strings give 6400 characters, about 94 for each of the 68
    // in the alphabet, so one missing by chance is practically impossible.
    for (int i = 0; i < 200; ++i)
        all += Networks::AppleSignIn::NewRandomString();
    for (const std::string& nonce : m_Apple->Nonces)
        EXPECT_EQ(nonce.size(), 32);
    const std::set<char> used(all.begin(), all.end());
    // 26 capitals, 26 small letters, 10 digits and 6 signs make 68. Together with the next check
    // this shows that the whole alphabet is used and nothing outside it.
    EXPECT_EQ(used.size(), 68);
    EXPECT_EQ(all.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@$?_-"),
        std::string::npos);
}

// The login during the second launch finds the script empty and is cancelled. The stored user id
// survives that, unlike after a cancelled Facebook login, so a stored id does not mean that the
// user is signed in.
TEST_F(SignInNetworksTest, AnActiveAppleWhoseCredentialWasRevokedLogsInDuringStartUp)
{
    Launch(true);
    m_Chooser.Answers = {ChooserAnswer::Account};
    SignIn("AppleSignIn");
    const std::string user = m_Account.UserIdOn("AppleSignIn");

    // A new manager knows no credential: it is as if the platform had dropped it.
    auto& service = Launch(true);
    EXPECT_EQ(m_Chooser.Requests.size(), 2);
    EXPECT_TRUE(service.IsNetworkInitialized("AppleSignIn"));
    EXPECT_EQ(service.IsNetworkSignedIn("AppleSignIn"), SocialAuthenticationBoolean::False);
    EXPECT_TRUE(service.ActiveNetworks().empty());
    EXPECT_EQ(StoredJson<AppleSignInAuthenticationNetworkStorage>()["UserId"], Json(user));
}

} // namespace
} // namespace Kestrel::Template::Features::SocialAuthentication
