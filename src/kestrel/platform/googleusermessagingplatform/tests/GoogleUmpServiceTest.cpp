/*
 * Tests the consent service together with the real adapter, over a scripted SDK that stores each
 * callback until the test calls it. Most requests follow one rhythm: start it, step a frame so
 * that it reaches the SDK, fire the stored callback, await the result. A callback that is held
 * back drives the service into its time-out.
 */
#include "kestrel/platform/googleusermessagingplatform/GoogleUmpService.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::GoogleUserMessagingPlatform;
using namespace Hosted::Consent;

/// A consent SDK whose answers the test gives.
class ScriptedSdk final : public IConsentSdk {
public:
    class Form final : public IConsentForm {
    public:
        explicit Form(ScriptedSdk& sdk) : m_Sdk(sdk) {}
        // Consent and privacy forms store their callback in the same Dismiss, so a test can have
        // one of them open at a time.
        void Show(DoneCallback dismissed) override { m_Sdk.Dismiss = std::move(dismissed); }

    private:
        ScriptedSdk& m_Sdk;
    };

    void RequestConsentInfoUpdate(ConsentRequestParameters parameters, DoneCallback done) override
    {
        // Counted to show that a second Init makes no second update.
        ++Updates;
        Parameters = std::move(parameters);
        Updated = std::move(done);
    }
    bool CanRequestAds() override { return CanRequest; }
    void Reset() override {}
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override
    {
        return PrivacyOptionsRequirementStatus::Required;
    }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<IConsentForm>, const std::optional<ConsentError>&)> loaded) override
    {
        Loaded = std::move(loaded);
    }
    void ShowPrivacyOptionsForm(DoneCallback dismissed) override { Dismiss = std::move(dismissed); }

    // Plays a successful load. It needs a request that has reached LoadConsentForm, as calling an
    // empty Loaded throws.
    void LoadForm() { Loaded(std::make_shared<Form>(*this), std::nullopt); }

    int Updates = 0;
    bool CanRequest = false;
    ConsentRequestParameters Parameters;
    DoneCallback Updated;
    DoneCallback Dismiss;
    std::function<void(std::shared_ptr<IConsentForm>, const std::optional<ConsentError>&)> Loaded;
};

class GoogleUmpServiceTest : public FeatureTest {
protected:
    // Gives a service whose update has succeeded, answered by hand after one frame and so within
    // the time-out. The reference is good until m_Service is filled again.
    GoogleUmpService& Started(float initTimeout = 5, float requestTimeout = 10)
    {
        m_Service.emplace(LoggerCreator::ForChannel("GoogleUmp"),
            GoogleUmpSettings{.InitTimeout = initTimeout, .RequestConsentTimeout = requestTimeout}, m_Adapter);
        const auto init = m_Service->Init();
        StepFrames(1);
        if (m_Sdk.Updated)
            m_Sdk.Updated(std::nullopt);
        Await(init);
        return *m_Service;
    }

    // In order of dependence: the adapter refers to the SDK and the service to the adapter, so
    // they are destroyed the other way round.
    ScriptedSdk m_Sdk;
    GoogleUmpAdapter m_Adapter{LoggerCreator::ForChannel("GoogleUmpAdapter"), m_Sdk};
    std::optional<GoogleUmpService> m_Service;
};

TEST_F(GoogleUmpServiceTest, NoFormIsLoadedWhereAdsMayBeRequestedAndASecondUpdateIsNeverMade)
{
    m_Sdk.CanRequest = true;
    GoogleUmpService& service = Started();
    EXPECT_EQ(Await(service.RequestConsent()), GoogleUmpConsentResult::Requested);
    // Still empty, so LoadConsentForm was never called.
    EXPECT_FALSE(m_Sdk.Loaded);
    EXPECT_EQ(service.RequestConsentLoadErrorCode() + service.RequestConsentShowErrorCode(), 0);
    Await(service.Init());
    EXPECT_EQ(m_Sdk.Updates, 1);
    EXPECT_TRUE(service.NeedPrivacyOptionsButton());
}

TEST_F(GoogleUmpServiceTest, TimeOutsAddTheirCodesWhileTheFormLoadsOrShows)
{
    GoogleUmpService& service = Started();
    // Still loading at the time-out: given up, and the late form is turned away.
    EXPECT_EQ(Await(service.RequestConsent()), GoogleUmpConsentResult::NotRequested);
    // The SDK has reported nothing yet, so this is the time-out alone; the form that arrives below
    // adds 50.
    EXPECT_EQ(service.RequestConsentLoadErrorCode(), 1000);
    m_Sdk.LoadForm();
    // Lets the first request notice its failed load and end. Otherwise the next one would join it
    // instead of loading a form.
    StepFrames(2);
    EXPECT_EQ(service.RequestConsentLoadErrorCode(), 1050);
    // Show would have stored a callback here, so the late form never reached the screen.
    EXPECT_FALSE(m_Sdk.Dismiss);

    // Shown at the time-out: the player's answer is awaited however long it takes.
    const auto request = service.RequestConsent();
    StepFrames(1);
    m_Sdk.LoadForm();
    // One second past the limit of 10, with the form on screen.
    Advance(11);
    EXPECT_FALSE(request.IsCompleted());
    m_Sdk.Dismiss(std::nullopt);
    EXPECT_EQ(Await(request), GoogleUmpConsentResult::Requested);
    // The form itself closed without an error, so only the ignored time-out is left: 0 + 2000.
    EXPECT_EQ(service.RequestConsentShowErrorCode(), 2000);
    EXPECT_TRUE(m_Log.Contains("Request consent timeout but we can't interrupt it (10 seconds)"));
}

TEST_F(GoogleUmpServiceTest, AFailedOrStalledUpdateAsksForNothingAndReportsItsCode)
{
    m_Service.emplace(LoggerCreator::ForChannel("GoogleUmp"), GoogleUmpSettings{.InitTimeout = 5}, m_Adapter);
    // The update gets no answer, so Init returns by its limit of 5 seconds.
    Await(m_Service->Init());
    EXPECT_EQ(m_Service->InitErrorCode(), 1000);
    // The late answer is still taken in: its code 3 joins the 1000 of the time-out.
    m_Sdk.Updated(ConsentError{3, "offline"});
    StepFrames(2);
    EXPECT_EQ(m_Service->InitErrorCode(), 1003);
    // The status is Error by now, so the service refuses before it asks the adapter.
    EXPECT_EQ(Await(m_Service->RequestConsent()), GoogleUmpConsentResult::NotRequested);
    EXPECT_FALSE(m_Sdk.Loaded);
}

TEST_F(GoogleUmpServiceTest, AFormThatIsNullOrFailsEndsTheRequestWithItsCode)
{
    // With -1 a request has no limit, so the codes below come without a time-out's share.
    GoogleUmpService& service = Started(5, -1);
    auto request = service.RequestConsent();
    StepFrames(1);
    // Neither a form nor an error, the case for which the adapter has its own code 51.
    m_Sdk.Loaded(nullptr, std::nullopt);
    EXPECT_EQ(Await(request), GoogleUmpConsentResult::NotRequested);
    EXPECT_EQ(service.RequestConsentLoadErrorCode(), 51);

    // A failed request doesn't bar the next one, which starts with both codes back at 0.
    request = service.RequestConsent();
    StepFrames(1);
    m_Sdk.LoadForm();
    // Dismiss is in place already, as LoadForm runs the adapter's callback, and with it Show,
    // before it returns.
    m_Sdk.Dismiss(ConsentError{7, "broken"});
    EXPECT_EQ(Await(request), GoogleUmpConsentResult::NotRequested);
    EXPECT_EQ(service.RequestConsentShowErrorCode(), 7);
}

TEST_F(GoogleUmpServiceTest, TheDebugSettingsFollowTheHashAndTheForcedGeography)
{
    const auto debug = [](const std::string& hash, std::optional<bool> eea) {
        return GoogleUmpAdapter::BuildParameters(hash, eea).DebugSettings;
    };
    EXPECT_FALSE(debug("", std::nullopt));
    EXPECT_EQ(debug("", true)->Geography, DebugGeography::Eea);
    EXPECT_TRUE(debug("", true)->TestDeviceHashedIds.empty());
    EXPECT_EQ(debug("AB12", false)->Geography, DebugGeography::NotEea);
    // A hash alone leaves the geography at its default and still lists the device.
    EXPECT_EQ(debug("AB12", std::nullopt)->Geography, DebugGeography::Disabled);
    EXPECT_EQ(debug("AB12", std::nullopt)->TestDeviceHashedIds, std::vector<std::string>{"AB12"});
}

} // namespace
} // namespace Testing
