/*
 * Checks balance tracking, the game mode stamp and the pause events with the services of the
 * fixture's container, and reads the results from the recorded analytics.
 */
#include "engine/device/AppState.h"
#include "kestrel/platform/backgroundstate/BackgroundStateMonitorInitCommand.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"
#include "kestrel/template/analytics/IAnalyticsGameModeManager.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Analytics;
using BalanceChangeExtension::TrackChanges;
using Params = RecordedAnalytics::Params;

class Gems : public Kestrel::BaseSaveModel<Gems> {
public:
    SAVED_PROPERTY(int, Amount)

    RECORD(m_Amount)
};

struct Mode : IAnalyticsGameModeProvider {
    Mode(std::string name, int order) : Name(std::move(name)), Order(order) {}

    bool Active() const override { return IsActive; }
    std::string ModeName() const override { return Name; }
    Json CollectModeParams() const override { return Json::Parse(ParamsText); }
    int Priority() const override { return Order; }

    std::string Name;
    int Order;
    bool IsActive = true;
    std::string ParamsText = "null";
};

using CommonAnalyticsTest = FeatureTest;

TEST_F(CommonAnalyticsTest, ATrackedChangeIsReportedOnceAndAnEmptyOneWaitsForTheNext)
{
    // No amount is saved, so the first diff starts from an old value of 0.
    Store<Gems>("{}");
    const auto gems = Gems::LoadModel();
    TrackChanges(*gems, "Level_reward", Json::Object({{"lvl", 3}})).SetAmount(5);
    // This second change must not be reported: the handler cancelled itself at the first one.
    gems->SetAmount(6);
    EXPECT_EQ(m_Analytics.Events("balance_changed"),
        (std::vector<Params>{{{"model", "Gems"}, {"reason", "Level_reward"},
            {"diff", R"({"m_Amount":{"new":5,"old":0}})"}, {"extraParams", "{\n  \"lvl\": 3\n}"}}}));

    m_Analytics.Clear();
    // The amount is 6 already, so nothing changes and this reason keeps waiting. The change to 1
    // on the next line then answers both reasons, in the order in which they were given.
    TrackChanges(*gems, "Nothing_reward").SetAmount(6);
    TrackChanges(*gems, "Revive_used").SetAmount(1);
    const auto events = m_Analytics.Events("balance_changed");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("reason"), "Nothing_reward");
    // No extra parameters were given, so the key is left out of the event.
    EXPECT_FALSE(events[1].contains("extraParams"));
}

TEST_F(CommonAnalyticsTest, TheFirstActiveModeStampsTheEventAndNeverFailsIt)
{
    Mode core("core", 5);
    // Registered second, but its lower priority value puts it before `core`.
    Mode challenge("challenge", 1);
    m_Container.Resolve<IAnalyticsGameModeManager>().RegisterProvider(core);
    m_Container.Resolve<IAnalyticsGameModeManager>().RegisterProvider(challenge);
    const auto stamp = [&] {
        m_Analytics.GetNewEvent("any")->Send();
        // "none" is this test's own mark for an event without "game_mode".
        return m_Analytics.Last("any").GetOr("game_mode", "none");
    };

    challenge.ParamsText = R"({"day":2})";
    EXPECT_EQ(stamp(), "{\n  \"mode\": \"challenge\",\n  \"params\": {\n    \"day\": 2\n  }\n}");
    // This text is not JSON, so collecting the params fails. The event is still sent, but without
    // a stamp: `core` does not step in for an active mode that failed.
    challenge.ParamsText = "broken";
    EXPECT_EQ(stamp(), "none");
    challenge.IsActive = false;
    // The params of `core` are null, so its stamp has no "params".
    EXPECT_EQ(stamp(), "{\n  \"mode\": \"core\"\n}");
    core.IsActive = false;
    EXPECT_EQ(stamp(), "none");
}

TEST_F(CommonAnalyticsTest, LeavingAndReturningAreReported)
{
    // Started before the state changes that it has to report.
    Start<Kestrel::Platform::BackgroundState::BackgroundStateMonitorAnalyticsInitCommand>();
    AppState::Current().SetPaused(true);
    AppState::Current().SetPaused(false);
    EXPECT_THAT(m_Analytics.Names(), ::testing::ElementsAre("app_paused", "app_unpaused"));
}

} // namespace
} // namespace Testing
