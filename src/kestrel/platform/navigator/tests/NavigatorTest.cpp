/*
 * Tests the navigator with scripted scenes, loaders and gates that write their steps to one shared
 * script. A test compares the lines of a move with the expected order, and can hold a step or make
 * it fail by its name. The fixture starts on a screen without views and moves to Home, so each
 * test begins there with an empty script.
 */
#include "engine/scene/Scenes.h"
#include "kestrel/platform/navigator/NavigatorSystem.h"
#include "support/SceneTest.h"
#include "support/ScriptedView.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Navigator;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes its name when asked, so the lines show which gates were reached as well as their order.
struct Gate : IPreNavigation, Owner {
    Gate(Script& script, std::string name, bool agrees) : Steps(script), Name(std::move(name)), Agrees(agrees) {}

    Task<bool> Process(NavigateStatePtr) override
    {
        co_await Steps.Step(Name);
        co_return Agrees;
    }

    Script& Steps;
    std::string Name;
    bool Agrees;
};

class NavigatorTest : public SceneTest {
protected:
    NavigatorTest()
    {
        m_Container.Bind<Script>().FromReference(m_Script);
        AddTemplate("Loader", R"(Item { objectName: "loader"; width: 9; height: 9; ScriptedView { mark: "loader" } })");
        AddTemplate("Scenes/Home", R"(Item { ScriptedView { mark: "home" } })");
        // The "nested" view sits one level below a root. It must stay out of every expected list,
        // since views are looked up on root objects alone.
        AddTemplate("Scenes/Away", R"(Item {
            Item { ScriptedView { mark: "away" } }
            Item { Item { ScriptedView { mark: "nested" } } }
            Item { ScriptedView { mark: "hud" } }
        })");
        // Silent in both phases, so a move to Home adds no loader lines, while Away uses the
        // loader throughout.
        m_Navigator.AddConfig({"Home", "Home", {}, LoadType::Silent, LoadType::Silent});
        m_Navigator.AddConfig({.Name = "Away", .SceneName = "Away", .CustomLoader = "Loader"});
        Go("Home");
    }

    std::vector<std::string> Go(std::string name, ParamMap params = {})
    {
        m_Navigator.Navigate(std::move(name), std::move(params));
        Frames(10);
        // Navigate returns before the move is over; the frames let it finish, or reach a held
        // step, before the lines are taken.
        return m_Script.Take();
    }

    void AddGate(const std::string& screen, std::string name, bool agrees = true)
    {
        m_Navigator.AddPreNavigation(screen, MakeShared<Gate>(m_Script, std::move(name), agrees));
    }

    void NoteProgress()
    {
        m_Navigator.OnNavigationProgressUpdated.Subscribe(
            this, [this](const INavigateState& state, NavigateProgress progress) {
                m_Script.Lines.push_back(Format("{0}: {1}", state.Name(), progress));
            });
    }

    void ExpectUncoveredAt(const std::string& screen)
    {
        EXPECT_EQ(m_Navigator.CurrentState()->Name(), screen);
        EXPECT_EQ(Scenes::CurrentName(), screen);
        EXPECT_FALSE(Sees("loader"));
    }

    // Declared before the navigator and so destroyed after it, because the gates that the
    // navigator owns refer to the script.
    Script m_Script;
    NavigatorSystem m_Navigator{{.Name = "Start", .SceneName = "Start"}};
};

TEST_F(NavigatorTest, AMoveRunsItsStepsInOrderUnderOneLoader)
{
    AddGate("Away", "gate");
    NoteProgress();

    // The loader is shown once, before the gate, and hidden after both views have been entered.
    // The leaving lines carry Home's name, because the old navigation reports them.
    EXPECT_THAT(Go("Away", {{"reason", "test"}}),
        ElementsAre("Away: PreNavigating", "loader show", "gate", "Away: PreNavigated", "Home: NavigationLeaving",
            "home leave", "Home: NavigationLeaved", "Away: NavigatedViewLoading", "Away: NavigatedViewLoaded",
            "Away: NavigatedViewInitializing", "away enter", "hud enter", "Away: NavigatedViewInitialized",
            "loader hide", "Away: NavigationLoaderCompleting", "away uncovered", "hud uncovered",
            "Away: NavigationLoaderCompleted"));
    EXPECT_EQ(m_Script.LastParams.Get<std::string>("reason"), "test");
    ExpectUncoveredAt("Away");
}

TEST_F(NavigatorTest, TheFirstRefusalEndsTheNavigation)
{
    AddGate("Away", "first");
    AddGate("Away", "second", false);
    AddGate("Away", "third");
    const NavigateStatePtr before = m_Navigator.CurrentState();
    NoteProgress();

    // "third" is missing because the loop stops at the first refusal, and there is no "home leave"
    // because the old screen is left only after all gates agree.
    EXPECT_THAT(Go("Away"),
        ElementsAre("Away: PreNavigating", "loader show", "first", "second", "loader hide", "Away: Failed"));
    // Compares pointers, so even a fresh visit to Home would fail here.
    EXPECT_EQ(m_Navigator.CurrentState(), before);
    ExpectUncoveredAt("Home");
}

TEST_F(NavigatorTest, UnknownScreensAndRequestsDuringANavigationAreDropped)
{
    // Has no scene name, so it is invalid and isn't stored; the request then finds no such screen.
    m_Navigator.AddConfig({.Name = "NoScene"});
    EXPECT_THAT(Go("NoScene"), IsEmpty());

    // Stops the move inside the first view's Enter, with the loader up and the navigator busy.
    m_Script.Held = {"away enter"};
    Go("Away");
    EXPECT_TRUE(Sees("loader"));
    EXPECT_THAT(Go("Home"), IsEmpty());

    m_Script.Held.clear();
    Frames(5);
    ExpectUncoveredAt("Away");
    Go("Home");
    ExpectUncoveredAt("Home");
}

TEST_F(NavigatorTest, AFailedEntryLeadsBackThroughTheGatesWithTheOldParameters)
{
    // A second visit to Home with a parameter of its own, by which the way back can be told from a
    // fresh visit without parameters.
    Go("Home", {{"visit", 2}});
    AddGate("Home", "home gate");
    m_Navigator.AddConfig({.Name = "Missing", .SceneName = "Missing", .CustomLoader = "Loader"});
    m_Log.ExpectError("Scene: Missing load failed");
    // The load fails after "home leave", so no view of Missing appears. There is no "loader hide"
    // either, since after an error the loader is removed without its hiding.
    EXPECT_THAT(Go("Missing"), ElementsAre("loader show", "home leave", "home gate", "home enter", "home uncovered"));
    ExpectUncoveredAt("Home");

    // One failure in each late phase: entering a view, hiding the loader, and acting after it has
    // gone. All three must lead back to Home.
    for (const std::string step : {"hud enter", "loader hide", "away uncovered"}) {
        m_Script.Failing = {step};
        m_Log.ExpectError("Error while navigating: InvalidOperationException: " + step);
        // The lines before the failure differ from step to step, so just the shared ones are
        // required.
        EXPECT_THAT(Go("Away"), testing::IsSupersetOf({"away leave", "hud leave", "home enter"}));
        EXPECT_EQ(m_Script.LastParams.Get<int>("visit"), 2);
        ExpectUncoveredAt("Home");
    }
}

TEST_F(NavigatorTest, AnErrorBeforeTheEntryLeavesTheOldScreenUncovered)
{
    AddGate("Away", "gate");
    // These steps come before the current navigation is replaced, so an error in them starts no
    // way back.
    for (const std::string step : {"loader show", "gate", "home leave"}) {
        m_Script.Failing = {step};
        m_Log.ExpectError(step + " broke");
        // The failing step is the last line: nothing is entered again, and the loader goes without
        // a "loader hide".
        EXPECT_EQ(Go("Away").back(), step);
        ExpectUncoveredAt("Home");
    }
}

TEST_F(NavigatorTest, RecoveryIsTriedOnce)
{
    m_Script.Failing = {"away enter", "home enter"};
    m_Log.ExpectError("Error while navigating");
    m_Log.ExpectError("Can't return to Home");
    // "hud leave" appears although hud was never entered, as its view had been collected already.
    // The list ends at "home enter", with no further attempt.
    EXPECT_THAT(
        Go("Away"), ElementsAre("loader show", "home leave", "away enter", "away leave", "hud leave", "home enter"));

    m_Script.Failing.clear();
    // Shows that the navigator is free again after both entries failed.
    Go("Away");
    ExpectUncoveredAt("Away");
}

} // namespace
} // namespace Testing
