/*
 * Runs one navigation through the service with a stub navigator and checks the log lines it
 * leaves. The start is reported twice, so that the end must be timed from the second one, and a
 * stage after the completion must leave no line. A last completion without a start checks the
 * error path.
 */
#include "kestrel/template/scenetransitionmonitoring/SceneTransitionMonitoringService.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Template::Features::SceneTransitionMonitoring;
using namespace Kestrel::Platform::Navigator;

// Does nothing by itself: the test fires the inherited progress event directly, which is all the
// service listens to.
struct TestNavigator final : INavigator {
    NavigateStatePtr CurrentState() const override { return {}; }
    bool IsNavigating() const override { return false; }
    void Navigate(std::string, ParamMap) override {}
    void AddConfig(NavigationConfig) override {}
    void AddPreNavigation(const std::string&, std::shared_ptr<IPreNavigation>) override {}
};

struct TestState final : INavigateState {
    const std::string& Name() const override { return ScreenName; }
    const NavigationConfig& Config() const override { return NavigationConfigValue; }
    const ParamMap& Params() const override { return Parameters; }

    std::string ScreenName = "GameView";
    NavigationConfig NavigationConfigValue;
    ParamMap Parameters;
};

// An enum is none of the types Describe can convert, so it should be logged by its type name.
enum class Reason { Preloader };

using SceneTransitionMonitoringTest = RuleTest;

TEST_F(SceneTransitionMonitoringTest, LogsTheStartAndTheEndWithTheTimeOfEveryStage)
{
    TestNavigator navigator;
    SceneTransitionMonitoringService service(navigator, LoggerCreator::ForChannel("SceneTransitionMonitoringService"));
    service.Init();
    TestState state;
    state.Parameters = {{"EnterReason", Reason::Preloader}, {"level", 3}, {"place", "lobby"}};

    // Time moves on after each update, so successive reports are stamped half a second apart.
    const auto report = [&](NavigateProgress progress) {
        navigator.OnNavigationProgressUpdated.SafeInvoke(state, progress);
        Skip(0.5);
    };
    report(NavigateProgress::PreNavigating);
    report(NavigateProgress::PreNavigating); // Started again: the timing starts anew.
    report(NavigateProgress::PreNavigated);
    report(NavigateProgress::NavigatedViewLoading);
    report(NavigateProgress::NavigationLoaderCompleted);
    // The entry is gone by now, so this stage neither logs nor throws.
    report(NavigateProgress::NavigationLeaving);

    std::vector<std::string> lines;
    for (const auto& event : m_Log.Events()) {
        if (event.Message.starts_with("Action: scene_transition"))
            lines.push_back(event.Message);
    }
    // Two starts and one end; the three stages between and the leaving one write no line of their
    // own.
    ASSERT_EQ(lines.size(), 3);
    // Skips the 6 characters of "Data: " to reach the JSON.
    const auto data = [&](const std::string& line) { return Json::Parse(line.substr(line.find("Data: ") + 6)); };
    EXPECT_TRUE(lines[0].starts_with("Action: scene_transition_monitoring_start \n Data: {"));
    // The second start, since that is the one the timing counts from.
    const Json start = data(lines[1]);
    EXPECT_EQ(start["name"].AsString(), "GameView");
    EXPECT_EQ(start["params"]["level"].AsInt(), 3);
    EXPECT_EQ(start["params"]["place"].AsString(), "lobby");
    EXPECT_NE(start["params"]["EnterReason"].AsString().find("Reason"), std::string::npos);

    const Json end = data(lines[2]);
    EXPECT_TRUE(lines[2].starts_with("Action: scene_transition_monitoring_end"));
    // Three reports follow the second start up to the completion, at 0.5, 1 and 1.5 seconds.
    // Counted from the first start it would be 2.
    EXPECT_DOUBLE_EQ(end["end_time"].AsDouble() - start["start_time"].AsDouble(), 1.5);
    EXPECT_EQ(end["detailed_info"].Dump(),
        Format(
            R"({{"PreNavigating":{0},"PreNavigated":{1},"NavigatedViewLoading":{2},"NavigationLoaderCompleted":{3}}})",
            start["start_time"].Dump(), Json(start["start_time"].AsDouble() + 0.5).Dump(),
            Json(start["start_time"].AsDouble() + 1).Dump(), Json(start["start_time"].AsDouble() + 1.5).Dump()));

    // A completion without a start fails only its handler.
    m_Log.ExpectError("completed without having started");
    report(NavigateProgress::NavigationLoaderCompleted);
}

} // namespace
} // namespace Testing
