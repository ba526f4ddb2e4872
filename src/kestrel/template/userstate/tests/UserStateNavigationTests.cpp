/*
 * Checks how UserStateSystemDefaultNavigation handles a main screen that is asked for before the
 * move to the reinitialising screen has ended. TestNavigator takes the real navigator's place:
 * Navigate records a request, picks its answer from Answers and starts a task that reports the
 * later stages after some frames. The tests step frames and time, then judge by the names in Taken
 * and by the current screen.
 */
#include "kestrel/template/userstate/UserStateSystem.h"
#include "support/RuleTest.h"

#include <deque>

namespace Testing {
namespace {

using namespace Kestrel::Platform::Navigator;
using Kestrel::Template::UserState::UserStateSystemDefaultNavigation;

class TestState final : public INavigateState {
public:
    explicit TestState(const std::string& name) : m_Config{.Name = name, .SceneName = name} {}

    const std::string& Name() const override { return m_Config.Name; }
    const NavigationConfig& Config() const override { return m_Config; }
    const ParamMap& Params() const override { return m_Params; }

private:
    NavigationConfig m_Config;
    ParamMap m_Params;
};

/// Reports as the real navigator does: a request it takes is answered a few frames later, when the screen is
/// entered, a gate refuses it, or entering fails and the navigator goes back; while one runs, others are dropped.
class TestNavigator final : public Owner, public INavigator {
public:
    enum class Answer { Enter, Refuse, FailEntering };

    NavigateStatePtr CurrentState() const override { return m_Current; }
    // Stays false even while Busy is set, so a caller cannot learn from it that its request will
    // be dropped.
    bool IsNavigating() const override { return false; }
    void AddConfig(NavigationConfig) override {}
    void AddPreNavigation(const std::string&, std::shared_ptr<IPreNavigation>) override {}

    void Navigate(std::string name, ParamMap) override
    {
        // A dropped request leaves no trace: no entry in Taken, no report, and no answer used up.
        if (Busy)
            return;
        Taken.push_back(name);
        Busy = true;
        const auto state = std::make_shared<TestState>(name);
        Report(state, NavigateProgress::PreNavigating);
        // One answer is used up by each request taken; with none queued, the screen is entered.
        const Answer answer = Answers.empty() ? Answer::Enter : Answers.front();
        if (!Answers.empty())
            Answers.pop_front();
        Run(state, answer);
    }

    /// The player is on that screen, as the navigation before the test left it.
    void Show(const std::string& name) { m_Current = std::make_shared<TestState>(name); }

    std::deque<Answer> Answers;
    std::vector<std::string> Taken;
    bool Busy = false;

private:
    void Report(const NavigateStatePtr& state, NavigateProgress progress)
    {
        OnNavigationProgressUpdated.SafeInvoke(*state, progress);
    }

    void Enter(const NavigateStatePtr& state)
    {
        Report(m_Current, NavigateProgress::NavigationLeaving);
        m_Current = state;
        Report(state, NavigateProgress::NavigatedViewLoading);
    }

    Task<> Run(NavigateStatePtr state, Answer answer)
    {
        // Clears Busy on each way out, the refusal's early return included; otherwise later
        // requests would all be dropped. It runs after the last report, so a request made from
        // inside that report's handler still finds the navigator busy.
        const ScopeGuard idle([this] { Busy = false; });
        co_await Wait::Frames(3);
        if (answer == Answer::Refuse) {
            Report(state, NavigateProgress::Failed);
            co_return;
        }
        Report(state, NavigateProgress::PreNavigated);
        // Kept because Enter replaces m_Current. Going back enters a new state of the same name,
        // with its own leaving and loading reports.
        const NavigateStatePtr previous = m_Current;
        Enter(state);
        if (answer == Answer::FailEntering) {
            co_await Wait::Frames(3);
            Enter(std::make_shared<TestState>(previous->Name()));
        }
        Report(m_Current, NavigateProgress::NavigationLoaderCompleted);
    }

    NavigateStatePtr m_Current = std::make_shared<TestState>("Settings");
};

class UserStateNavigationTest : public RuleTest {
protected:
    // Must stay above m_Navigation, which is constructed from it and is destroyed first.
    TestNavigator m_Navigator;
    UserStateSystemDefaultNavigation m_Navigation{m_Navigator};
};

TEST_F(UserStateNavigationTest, AMoveThatIsDroppedRefusedOrFailsClearsItsMarkAndCarriesOutTheWaitingMainScreen)
{
    enum class Fate { Dropped, Refused, EnteringFailed };
    for (const Fate fate : {Fate::Dropped, Fate::Refused, Fate::EnteringFailed}) {
        SCOPED_TRACE(static_cast<int>(fate));
        m_Navigator.Taken.clear();
        m_Navigator.Show("Settings");
        // Another navigation runs at the request, so the navigator drops it.
        m_Navigator.Busy = fate == Fate::Dropped;
        // A dropped request would not use up its answer, and the main screen's request would then
        // get it.
        if (fate != Fate::Dropped)
            m_Navigator.Answers = {
                fate == Fate::Refused ? TestNavigator::Answer::Refuse : TestNavigator::Answer::FailEntering};

        m_Navigation.MoveToReinitializingScene("Reinitialization");
        m_Navigation.LeaveToMainScene("GameLobby");
        StepFrames(1);
        if (fate == Fate::Dropped)
            m_Navigator.Busy = false;
        StepUntil([&] { return m_Navigator.CurrentState()->Name() == "GameLobby"; }, 5);
        StepFrames(5);

        // A second full round shows that the first left nothing behind: a mark still set would
        // hold this move back, and Taken would end with "GameLobby".
        m_Navigation.MoveToReinitializingScene("Reinitialization");
        EXPECT_EQ(m_Navigator.Taken.back(), "Reinitialization") << "Nothing is marked in progress any more";
        StepUntil([&] { return m_Navigator.CurrentState()->Name() == "Reinitialization"; }, 5);
        m_Navigation.LeaveToMainScene("GameLobby");
        StepUntil([&] { return m_Navigator.CurrentState()->Name() == "GameLobby"; }, 5);
    }
}

TEST_F(UserStateNavigationTest, AMainScreenAskedForWhileTheReinitialisingScreenEntersFollowsHalfASecondAfterIt)
{
    m_Navigation.MoveToReinitializingScene("Reinitialization");
    m_Navigation.LeaveToMainScene("GameLobby");
    StepUntil([&] { return m_Navigator.CurrentState()->Name() == "Reinitialization"; }, 5);
    StepFrames(3);
    // The wait is half a second: after 0.4 only the first request may be there, and after 0.4 +
    // 0.2 = 0.6 the second must have followed.
    Advance(0.4);
    EXPECT_EQ(m_Navigator.Taken, (std::vector<std::string>{"Reinitialization"}));
    Advance(0.2);
    StepFrames(1);
    EXPECT_EQ(m_Navigator.Taken, (std::vector<std::string>{"Reinitialization", "GameLobby"}));
}

} // namespace
} // namespace Testing
