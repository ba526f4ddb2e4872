/*
 * Checks the three session commands together, started in SetUp on a fake clock and a substitute
 * for the ad callbacks. The tests cover when a new session opens, how interactions are saved in
 * batches, and what is still written once saving is disabled.
 */
#include "engine/device/AppState.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/sessioncounter/SessionCounterService.h"
#include "kestrel/template/sessions/SessionInitCommands.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Advertising;
using namespace Kestrel::Platform::SessionCounter;
using namespace Kestrel::Template::Sessions;

class SessionsTest : public FeatureTest {
protected:
    void SetUp() override
    {
        // Bound before Start, because the advertising command resolves the callbacks while it
        // initializes.
        m_Container.Bind<IAdvertisingManagerCallbacks>().FromReference(m_Ads);
        Start<SessionCounterServiceInitCommand, AnalyticsSessionNumberPreprocessorInitCommand,
            AdvertisingSessionInteractionInitCommand>();
    }

    ISessionCounterService& Sessions() { return m_Container.Resolve<ISessionCounterService>(); }
    int InteractionSaves() const { return m_Log.Count("SessionCounterInteractionData saved"); }

    EmptyAdvertisingManagerCallbacks m_Ads;
};

TEST_F(SessionsTest, HalfAnIdleHourOpensTheNextSession)
{
    std::vector<std::int64_t> announced;
    Sessions().OnSessionChanged.Subscribe(this, [&](std::int64_t number) { announced.push_back(number); });
    EXPECT_EQ(Stored<SessionCounterData>(), R"({"SessionNumber":1})");

    // One second short of the 1800 second timeout. The closed ad then restarts the count, so
    // another 1799 seconds still leave session 1 open.
    Skip(1799);
    m_Ads.AdUnitHidden.SafeInvoke("unit", AdvertisingType::Interstitial);
    Skip(1799);
    EXPECT_EQ(Sessions().SessionNumber(), 1) << "asking is no interaction";

    // Completes 1800 seconds since the ad. Had the question above counted as an interaction, the
    // number would still be 1.
    Skip(1);
    m_Analytics.GetNewEvent("probe")->Send();
    EXPECT_EQ(m_Analytics.Last("probe").at("session_num"), "2");

    // A clock set back a day neither opens a session nor lowers the number.
    m_Clock.Utc = m_Clock.Utc.AddDays(-1);
    EXPECT_EQ(Sessions().SessionNumber(), 2);

    Reinitialize();
    // Session 1 is not in the list, as it was open before the subscription.
    EXPECT_THAT(announced, testing::ElementsAre(2, 3));
}

TEST_F(SessionsTest, InteractionsAreWrittenInBatchesAndOnLeaving)
{
    for (int tap = 0; tap < 4; ++tap) {
        Advance(1);
        Sessions().InteractionOccured();
    }
    const std::int64_t lastTap = m_AppTime.GetCurrentTimestamp();
    // Only 4 seconds have passed, less than the save period of 5.
    EXPECT_EQ(InteractionSaves(), 0);
    Advance(10);
    // Ten seconds hold two periods, but without a new tap there is only one save.
    EXPECT_EQ(InteractionSaves(), 1);
    EXPECT_EQ(Stored<SessionCounterInteractionData>(), Format(R"({{"LastInteractionTime":{0}}})", lastTap));

    Sessions().InteractionOccured();
    AppState::Current().SetPaused(true);
    // Pausing writes the pending tap at once, and the wait that follows finds nothing left to
    // save.
    EXPECT_EQ(InteractionSaves(), 2);
    Advance(10);
    EXPECT_EQ(InteractionSaves(), 2);
}

TEST_F(SessionsTest, WithSavingDisabledOnlyTheNumberIsWritten)
{
    Sessions().DisableSaving();
    Skip(1800);
    Sessions().InteractionOccured();
    AppState::Current().SetPaused(true);
    Advance(10);

    EXPECT_EQ(InteractionSaves(), 0);
    // The session number is stored even so; only the interaction time is held back.
    EXPECT_EQ(Stored<SessionCounterData>(), R"({"SessionNumber":2})");
}

} // namespace
} // namespace Testing
