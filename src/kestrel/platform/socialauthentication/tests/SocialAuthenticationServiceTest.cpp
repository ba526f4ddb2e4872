#include "kestrel/platform/socialauthentication/SocialAuthenticationService.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationConfigsService.h"
#include "kestrel/platform/socialauthentication/SocialAuthenticationConfigsHolderAsset.h"
#include "support/RuleTest.h"

namespace Kestrel::Platform::SocialAuthentication {
namespace {

using Status = SocialAuthenticationActionStatus;

/// A network that does what the test tells it, one frame later.
class FakeNetwork final : public ISocialAuthenticationNetwork, public Owner {
public:
    explicit FakeNetwork(std::string id) : m_Id(std::move(id)) {}

    std::string NetworkId() const override { return m_Id; }
    std::string AnalyticsSynonym() const override { return m_Id.substr(0, 1); }
    bool Supported() const override { return IsSupported; }
    bool CanInitializeInParallel() const override { return false; }
    Task<> Init(ISocialAuthenticationNetworkCallbacks* callbacks, bool wasSignedIn) override
    {
        Callbacks = callbacks;
        ++Inits;
        WasSignedIn = wasSignedIn;
        co_await Wait::Until([this] { return !HoldInit; });
        if (FailInit)
            throw InvalidOperationException("no SDK");
        IsInitialized = true;
        IsSignedIn = RestoresSignIn.value_or(wasSignedIn);
    }
    bool Initialized() const override { return IsInitialized; }
    bool SignedIn() const override { return IsSignedIn; }
    Task<SocialAuthenticationNetworkSignInResult> SignIn() override
    {
        co_await Wait::NextFrame();
        if (ThrowOnSignIn)
            throw InvalidOperationException("crashed");
        IsSignedIn = Answer.Status == Status::Successful;
        co_return Answer;
    }
    Task<> SignOut() override
    {
        co_await Wait::NextFrame();
        IsSignedIn = false;
        if (ThrowOnSignOut)
            throw InvalidOperationException("stuck");
    }
    std::optional<SocialAuthenticationUserInfo> GetUserInformation() override
    {
        if (ThrowOnQueries)
            throw InvalidOperationException("broken");
        return SocialAuthenticationUserInfo{.UserId = m_Id + "-user", .Name = {}, .Email = {}};
    }
    std::shared_ptr<SocialAuthenticationSignInInformation> GetSignInInformation() override { return nullptr; }
    Task<Json> RequestInformation(Json) override { co_return Json("answer"); }

    bool IsSupported = true;
    bool HoldInit = false;
    bool FailInit = false;
    std::optional<bool> RestoresSignIn;
    bool ThrowOnSignIn = false;
    bool ThrowOnSignOut = false;
    bool ThrowOnQueries = false;
    SocialAuthenticationNetworkSignInResult Answer = SocialAuthenticationNetworkSignInResult::Successful();
    bool IsInitialized = false;
    bool IsSignedIn = false;
    bool WasSignedIn = false;
    int Inits = 0;
    ISocialAuthenticationNetworkCallbacks* Callbacks = nullptr;

private:
    std::string m_Id;
};

class SocialAuthenticationServiceTest : public Testing::RuleTest {
protected:
    SocialAuthenticationServiceTest()
    {
        m_Service.AllNetworksInitialized.Subscribe(this, [this] { m_Heard += "[all]"; });
        m_Service.NetworkInitialized.Subscribe(this, [this](const std::string& id) { m_Heard += "[init " + id + "]"; });
        m_Service.NetworkSignInStarted.Subscribe(this, [this](const std::string& id) { m_Heard += "[in " + id + "]"; });
        m_Service.NetworkSignInFinished.Subscribe(this, [this](const SocialAuthenticationSignInResult& result) {
            m_Heard += "[" + result.Network + " " + EnumName(result.NetworkResult.Status) + "]";
        });
        m_Service.NetworkSignOutStarted.Subscribe(
            this, [this](const std::string& id) { m_Heard += "[out " + id + "]"; });
        m_Service.NetworkSignOutFinished.Subscribe(
            this, [this](const std::string& id) { m_Heard += "[gone " + id + "]"; });
    }

    void StartAll(std::set<std::string> active = {})
    {
        m_Storage->ActiveNetworks() = std::move(active);
        m_Service.Init({&m_Facebook, &m_Google, &m_Facebook}, {});
        StepUntil([this] { return m_Service.AreAllNetworksInitialized(); });
    }

    void StartAllLater() { m_Service.Init({&m_Facebook, &m_Google, &m_Facebook}, {}); }

    std::string Heard() { return std::exchange(m_Heard, {}); }

    SocialAuthenticationSignInResult SignIn(const std::string& id) { return Await(m_Service.SignIn(id)); }

    std::shared_ptr<SocialAuthenticationStorage> m_Storage = SocialAuthenticationStorage::LoadModel();
    SocialAuthenticationService m_Service{LoggerCreator::ForChannel("SocialAuthentication"), *m_Storage};
    FakeNetwork m_Facebook{"Facebook"};
    FakeNetwork m_Google{"GoogleSignIn"};
    std::string m_Heard;
};

TEST_F(SocialAuthenticationServiceTest, AcceptsEachSupportedNetworkOnceAndStartsThemInOrder)
{
    m_Service.Init({}, {});
    m_Google.IsSupported = false;
    m_Service.Init({&m_Google}, {});
    EXPECT_TRUE(m_Service.AreAllNetworksInitialized());
    EXPECT_EQ(Heard(), "");

    m_Facebook.HoldInit = true;
    StartAllLater();
    EXPECT_FALSE(m_Service.AreAllNetworksInitialized());
    EXPECT_EQ(m_Service.IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::Undefined);
    EXPECT_EQ(SignIn("Facebook").NetworkResult.ErrorMessage, "Network not initialized");
    m_Facebook.HoldInit = false;
    StepUntil([this] { return m_Service.AreAllNetworksInitialized(); });
    EXPECT_EQ(Heard(), "[Facebook Failed][init Facebook][all]");

    m_Google.IsSupported = true;
    m_Service.Init({&m_Facebook, &m_Google}, {});
    StepUntil([this] { return m_Service.AreAllNetworksInitialized(); });
    EXPECT_EQ(m_Facebook.Inits, 1);
    EXPECT_EQ(m_Google.Inits, 1);
    EXPECT_EQ(m_Service.SupportedNetworks(), (std::vector<std::string>{"Facebook", "GoogleSignIn"}));
    EXPECT_EQ(Heard(), "[init GoogleSignIn][all]");
    EXPECT_EQ(m_Service.GetNetworkAnalyticsSynonym("GoogleSignIn"), "G");
    EXPECT_EQ(m_Service.GetNetworkAnalyticsSynonym("Apple"), std::nullopt);
}

TEST_F(SocialAuthenticationServiceTest, StartUpForgetsAnActiveNetworkThatIsNoLongerSignedInAndAddsNone)
{
    m_Facebook.RestoresSignIn = false;
    m_Google.RestoresSignIn = true;
    StartAll({"Facebook"});
    EXPECT_TRUE(m_Facebook.WasSignedIn);
    EXPECT_FALSE(m_Google.WasSignedIn);
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());
    EXPECT_TRUE(m_Log.Contains("Network Facebook was active but not signed in, removing it from active list"));
    EXPECT_TRUE(m_Log.Contains("Network GoogleSignIn is signed in but was not marked as active"));

    // Already signed in: successful at once, and still not active.
    EXPECT_EQ(SignIn("GoogleSignIn").NetworkResult.Status, Status::Successful);
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());
}

TEST_F(SocialAuthenticationServiceTest, AFailedStartLeavesTheNetworkOutAndTheOthersGoOn)
{
    m_Log.ExpectError("Exception while network [Facebook] init: no SDK");
    m_Facebook.FailInit = true;
    StartAll({"Facebook"});
    EXPECT_FALSE(m_Service.IsNetworkInitialized("Facebook"));
    EXPECT_TRUE(m_Service.IsNetworkInitialized("GoogleSignIn"));
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());
    EXPECT_EQ(Heard(), "[init Facebook][init GoogleSignIn][all]");
}

TEST_F(SocialAuthenticationServiceTest, SignInResultsAndTheActiveSet)
{
    StartAll();
    Heard();
    EXPECT_EQ(SignIn("Twitter").NetworkResult.ErrorMessage, "Unknown network");
    EXPECT_EQ(Heard(), "[Twitter Failed]");

    m_Facebook.Answer = SocialAuthenticationNetworkSignInResult::Canceled();
    EXPECT_EQ(SignIn("Facebook").NetworkResult.Status, Status::Canceled);
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());

    m_Log.ExpectError("Exception while network [Facebook] SignIn: crashed");
    m_Facebook.ThrowOnSignIn = true;
    EXPECT_EQ(SignIn("Facebook").NetworkResult.ErrorMessage, "Exception while network [Facebook] SignIn: crashed");
    EXPECT_FALSE(m_Log.Contains("Finish SignIn to Facebook, result = Failed"));

    m_Facebook.ThrowOnSignIn = false;
    m_Facebook.Answer = SocialAuthenticationNetworkSignInResult::Successful();
    Heard();
    EXPECT_EQ(SignIn("Facebook").NetworkResult.Status, Status::Successful);
    EXPECT_EQ(Heard(), "[in Facebook][Facebook Successful]");
    EXPECT_TRUE(m_Log.Contains("Finish SignIn to Facebook, result = Successful"));
    EXPECT_EQ(m_Service.ActiveNetworks(), std::vector<std::string>{"Facebook"});
    EXPECT_EQ(SocialAuthenticationStorage::LoadModel()->ToString(), R"({"m_ActiveNetworks":["Facebook"]})");
    EXPECT_EQ(m_Service.IsNetworkSignedIn("Facebook"), SocialAuthenticationBoolean::True);
    EXPECT_EQ(m_Service.GetNetworkUserInformation("Facebook")->UserId, "Facebook-user");
    EXPECT_EQ(m_Service.GetNetworkUserInformation("GoogleSignIn"), std::nullopt);

    m_Facebook.Answer = SocialAuthenticationNetworkSignInResult::Failed("refused");
    m_Facebook.IsSignedIn = false;
    SignIn("Facebook");
    EXPECT_TRUE(m_Log.Contains("Finish SignIn to Facebook, result = Failed, error = refused"));
}

TEST_F(SocialAuthenticationServiceTest, SignOutAlwaysEndsWithItsEventAndLeavesTheSet)
{
    StartAll();
    SignIn("Facebook");
    SignIn("GoogleSignIn");
    Heard();

    Await(m_Service.SignOut("Twitter"));
    EXPECT_EQ(Heard(), "[gone Twitter]");

    m_Log.ExpectError("Exception while SignOut from network [Facebook]: stuck");
    m_Facebook.ThrowOnSignOut = true;
    Await(m_Service.SignOut("Facebook"));
    EXPECT_EQ(Heard(), "[out Facebook][gone Facebook]");
    EXPECT_EQ(m_Service.ActiveNetworks(), std::vector<std::string>{"GoogleSignIn"});

    Await(m_Service.SignOut("Facebook"));
    EXPECT_EQ(Heard(), "[gone Facebook]");
}

TEST_F(SocialAuthenticationServiceTest, SignOutFromAllExceptKeepsOnlyThatNetwork)
{
    StartAll();
    SignIn("Facebook");
    SignIn("GoogleSignIn");
    Heard();

    Await(m_Service.SignOutFromAllExcept("GoogleSignIn"));
    EXPECT_EQ(m_Service.ActiveNetworks(), std::vector<std::string>{"GoogleSignIn"});
    EXPECT_EQ(Heard(), "[out Facebook][gone Facebook]");
    EXPECT_EQ(m_Service.IsNetworkSignedIn("GoogleSignIn"), SocialAuthenticationBoolean::True);

    Await(m_Service.SignOutFromAllExcept("Facebook"));
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());
    EXPECT_EQ(Heard(), "[out GoogleSignIn][gone GoogleSignIn]");
}

TEST_F(SocialAuthenticationServiceTest, ASuddenSignOutAndFailingQueriesAreAnsweredQuietly)
{
    StartAll();
    SignIn("Facebook");
    Heard();
    m_Facebook.Callbacks->SuddenlySignedOut("Facebook");
    m_Facebook.Callbacks->SuddenlySignedOut("Twitter");
    EXPECT_EQ(Heard(), "[gone Facebook]");
    EXPECT_TRUE(m_Service.ActiveNetworks().empty());

    m_Log.ExpectError("Exception while getting user information from network [Facebook]: broken");
    m_Facebook.IsSignedIn = true;
    m_Facebook.ThrowOnQueries = true;
    EXPECT_EQ(m_Service.GetNetworkUserInformation("Facebook"), std::nullopt);
    EXPECT_EQ(Await(m_Service.RequestNetworkInformation("Facebook", {})), Json("answer"));
    EXPECT_TRUE(Await(m_Service.RequestNetworkInformation("Twitter", {})).IsNull());
}

struct FirstConfig : ISocialAuthenticationConfig {
    int Value = 0;
};
struct OtherConfig : ISocialAuthenticationConfig {};

struct FirstConfigAsset : SocialAuthenticationNetworkConfigAsset {
    int m_Value = 0;
    RECORD(m_Value)

    SocialAuthenticationConfigPtr ToConfig() const override
    {
        if (m_Value < 0)
            return nullptr;
        auto config = std::make_shared<FirstConfig>();
        config->Value = m_Value;
        return config;
    }
};

using SocialAuthenticationConfigsTest = Testing::RuleTest;

TEST_F(SocialAuthenticationConfigsTest, TheFirstRecordOfATypeServesAndTheHolderSkipsWhatItCantRead)
{
    SocialAuthenticationConfigsService configs;
    EXPECT_EQ(configs.GetConfig<FirstConfig>(), nullptr);
    configs.Init(std::nullopt);
    EXPECT_EQ(configs.GetConfig<FirstConfig>(), nullptr);

    SocialAuthenticationConfigsHolderAsset::RegisterAssetType<FirstConfigAsset>();
    const auto holder = SocialAuthenticationConfigsHolderAsset::Parse(R"({"m_NetworkConfigs": [
        {"$type": "Unknown"}, null, {"$type": "FirstConfigAsset", "m_Value": -1},
        {"$type": "FirstConfigAsset", "m_Value": 1}, {"$type": "FirstConfigAsset", "m_Value": 2}]})");
    EXPECT_EQ(holder.NetworkConfigs.size(), 5);
    configs.Init(holder.GetConfigs());
    EXPECT_EQ(configs.Configs().size(), 2);
    EXPECT_EQ(configs.GetConfig<FirstConfig>()->Value, 1);
    EXPECT_EQ(configs.GetConfig<OtherConfig>(), nullptr);
    EXPECT_TRUE(SocialAuthenticationConfigsHolderAsset::Parse("{}").GetConfigs().empty());
}

} // namespace
} // namespace Kestrel::Platform::SocialAuthentication
