/*
 * Checks the consent flow, its status event, the map made from the IAB strings and the debug
 * links, with fakes for the platform, the dialogs, the settings and the region. The fixture wires
 * a real GdprService and GdprSystem to a model loaded from the test's storage. StartFlow brings
 * the flow as far as it gets without the player, and a test then presses the button by calling the
 * recorded action. The tests of the map and of the links call their classes directly.
 */
#include "kestrel/template/gdpr/GdprAnalytics.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::Gdpr;
using namespace Kestrel::Platform::GoogleUserMessagingPlatform;
using Hosted::Analytics::ConsentStatus;
using Hosted::Analytics::ConsentType;
using Kestrel::Platform::NativePopup::NativePopupParams;

// Implements both interfaces, as the debug link service finds the debugger by a cast from the
// consent service.
class FakeUmp final : public IGoogleUmpService, public IGoogleUmpServiceDebugger {
public:
    Task<> Init() override { return {}; }
    Task<GoogleUmpConsentResult> RequestConsent() override { return TaskFromResult(Result); }
    bool IsConsentRequestApproved() override { return true; }
    bool NeedPrivacyOptionsButton() override { return false; }
    Task<> ShowPrivacyOptions() override { return {}; }
    // Not zero on purpose: the status test can then tell whether the codes were read or left at
    // their default.
    int InitErrorCode() const override { return 1002; }
    int RequestConsentLoadErrorCode() const override { return 0; }
    int RequestConsentShowErrorCode() const override { return 0; }
    void ForceGdprZone() override { Eea = true; }
    void ForceNonGdprZone() override { Eea = false; }
    void SetDebugDeviceHash(std::string hash) override { Hash = std::move(hash); }
    void ResetConsentState() override {}

    GoogleUmpConsentResult Result = GoogleUmpConsentResult::Requested;
    // Optional, so that a test can tell a geography never set from one forced to false.
    std::optional<bool> Eea;
    std::string Hash;
};

// Records the dialogs and presses nothing; the flow stays on hold until a test calls
// ButtonClickedAction itself.
class Dialogs final : public Kestrel::Platform::NativePopup::INativePopupSystem {
public:
    void Show(NativePopupParams params) override { Shown.push_back(std::move(params)); }
    void ShowEnginePopup(NativePopupParams params) override { Show(std::move(params)); }

    std::vector<NativePopupParams> Shown;
};

class Settings final : public IGdprSettingsProvider {
public:
    Task<std::optional<GdprSettings>> GetSettings() override
    {
        return TaskFromResult(std::optional<GdprSettings>(GdprSettings{.PopupTitle = "Title",
            .ConsentText = "Read <a>this</a>",
            .ConsentLinks = {"https://example.com"},
            .AgreeButtonText = "I agree"}));
    }
};

class Region final : public Kestrel::Template::Features::DeviceLocale::IDeviceLocaleService {
public:
    std::string GetDeviceRegion() override { return "DE"; }
};

class GdprTest : public FeatureTest {
protected:
    // Awaits the service, which the flow depends on, but only starts the flow: awaiting it here
    // would never end when the dialog waits for a click. Two frames are enough to bring it to the
    // dialog.
    GdprSystem& StartFlow()
    {
        Await(m_Service.InitAsync());
        m_Flow = m_System.InitAsync();
        StepFrames(2);
        return m_System;
    }

    FakeUmp m_Ump;
    Dialogs m_Dialogs;
    Settings m_Settings;
    Region m_Region;
    GdprRequestDecisionMaker m_Decision;
    // Has to stand before m_Service, whose initialiser dereferences it: members are initialised in
    // the order of their declaration.
    std::shared_ptr<GdprUserModel> m_Model = GdprUserModel::LoadModel();
    GdprService m_Service{LoggerCreator::ForChannel("Gdpr"), *m_Model, m_Region, m_Settings, m_Decision};
    GdprSystem m_System{m_Service, m_Dialogs, m_Ump};
    Task<> m_Flow;
};

TEST_F(GdprTest, AFailingPlatformHoldsTheStartOnTheDialogUntilAgreedAndOnlyOnce)
{
    m_Ump.Result = GoogleUmpConsentResult::NotRequested;
    StartFlow();
    ASSERT_EQ(m_Dialogs.Shown.size(), 1u);
    EXPECT_EQ(m_Dialogs.Shown[0].ButtonTexts[0], "I agree");
    EXPECT_FALSE(m_Flow.IsCompleted());
    m_Dialogs.Shown[0].ButtonClickedAction(0);
    Await(m_Flow);
    EXPECT_TRUE(m_System.HasGoogleUmpError());
    EXPECT_EQ(Stored<GdprUserModel>(), R"({"GdprAccepted":true})");

    // Plays the next start: the model is read back from the save, and a new service and system use
    // it. The platform still fails, yet the count of dialogs stays at 1, since the stored answer
    // is enough.
    const auto reloaded = GdprUserModel::LoadModel();
    GdprService again{LoggerCreator::ForChannel("Gdpr"), *reloaded, m_Region, m_Settings, m_Decision};
    GdprSystem later{again, m_Dialogs, m_Ump};
    Await(again.InitAsync());
    Await(later.InitAsync());
    EXPECT_EQ(m_Dialogs.Shown.size(), 1u);
}

TEST_F(GdprTest, TheStatusEventCountsAFlowThatNeverRanAsFailed)
{
    const auto status = [this](IGdprSystem* system) {
        GdprGoogleUmpAnalyticsService(m_Analytics, system, &m_Ump).Init();
        return m_Analytics.Last("gdpr_google_status");
    };
    EXPECT_EQ(status(nullptr).at("status"), "0");
    // The system exists here but its flow has not started, which has to count the same as no
    // system at all.
    EXPECT_EQ(status(&m_System).at("status"), "0");
    StartFlow();
    Await(m_Flow);
    EXPECT_EQ(status(&m_System).at("status"), "1");
    // The fake's 1002 must not show up, as the codes are left out of a successful status.
    EXPECT_EQ(status(&m_System).at("init_code"), "0");

    m_Ump.Result = GoogleUmpConsentResult::NotRequested;
    // The first flow has already accepted through the same service, so this one fails on the
    // platform but has no dialog to wait for, and can be awaited directly.
    GdprSystem failing{m_Service, m_Dialogs, m_Ump};
    Await(failing.InitAsync());
    EXPECT_EQ(status(&failing).at("status"), "0");
    EXPECT_EQ(status(&failing).at("init_code"), "1002");
}

TEST_F(GdprTest, TheHostedConsentFollowsTheStoredPurposesOfTheAdvertisingVendor)
{
    // The vendor's number is 755, so its bit is the last character here. The string of 754 ends
    // just before it, which has to deny everything.
    const std::string vendors(755, '1');
    const std::string shortVendors(754, '1');
    const auto map = [](std::optional<std::string> purposes, std::optional<std::string> vendorList,
                         std::optional<std::string> interests = std::nullopt) {
        // Lists the statuses in the map's order: analytics storage, ad storage, personalisation,
        // user data.
        std::vector<ConsentStatus> statuses;
        for (const auto& [type, status] : FirebaseAnalyticsGdprService::FromIabStrings(purposes, vendorList, interests,
                 interests ? std::optional<std::string>(std::string(755, '1')) : std::nullopt))
            statuses.push_back(status);
        return statuses;
    };
    const auto G = ConsentStatus::Granted;
    const auto D = ConsentStatus::Denied;
    EXPECT_EQ(map("1111111", vendors), (std::vector{G, G, G, G}));
    EXPECT_EQ(map("1111111", shortVendors), (std::vector{D, D, D, D}));
    EXPECT_EQ(map("", ""), (std::vector{D, D, D, D}));
    // Purpose 4 is 0, which denies personalisation alone; user data is granted through the
    // legitimate interest in purpose 7.
    EXPECT_EQ(map("1110000", vendors, "0000001"), (std::vector{G, G, D, G}));
    EXPECT_EQ(map("1000000", vendors), (std::vector{G, G, D, D}));
    // Without purpose 1 both storages and user data are denied, while personalisation rests on
    // purposes 3 and 4 only and stays granted.
    EXPECT_EQ(map("0111111", vendors), (std::vector{D, D, G, D}));
}

TEST_F(GdprTest, DebugLinksSetTheHashAndTheGeographyOrNothing)
{
    // Delivers nothing: the test hands the links to the service itself.
    class NoLinks final : public Kestrel::Template::Features::DeepLinking::IDeepLinkService {
    public:
        void Init() override {}
        void AddDeepLinkReceiver(Kestrel::Template::Features::DeepLinking::IDeepLinkReceiver&) override {}
    } links;
    GdprGoogleUmpDeeplinkService service(links, m_Ump);
    // The location is read whatever its case: "TRUE" forces the zone and is shown as "True".
    service.ReceiveEarlyDeepLinks({"wayfarer://GdprDebug?hash=AB12CD&loc=TRUE"});
    EXPECT_EQ(m_Ump.Hash, "AB12CD");
    EXPECT_EQ(m_Ump.Eea, true);
    EXPECT_EQ(service.GetDebugStats(), "Hash=AB12CD, ForcedLocation=True");

    // "maybe" is neither true nor false, so the link sets nothing, not even its hash EF, but it
    // does empty the debug stats.
    service.ReceiveDeepLink("wayfarer://GdprDebug?hash=EF&loc=maybe");
    EXPECT_EQ(service.GetDebugStats(), "");
    EXPECT_EQ(m_Ump.Hash, "AB12CD");
    // The first link has no hash and the second lacks the keyword, so neither may turn the
    // geography to false.
    service.ReceiveDeepLink("wayfarer://GdprDebug?loc=false");
    service.ReceiveDeepLink("wayfarer://other?hash=EF&loc=false");
    EXPECT_EQ(m_Ump.Eea, true);
}

} // namespace
} // namespace Testing
