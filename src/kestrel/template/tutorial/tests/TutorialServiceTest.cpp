/*
 * Drives TutorialService with tutorials built in memory and checks what it reports, returns and
 * stores. The fixture itself serves as the service's level provider and finish processor and, in
 * one test, as its launch processor. One plain data struct feeds small adapters for tutorials,
 * routes and stages. A trigger carries a route index that the fixture hands back as the finish
 * result, so a test steers the service by numbers. Started and finished stages are gathered as
 * short strings, and the passed tutorials are read from the stored JSON.
 */
#include "kestrel/template/tutorial/TutorialService.h"

#include "kestrel/template/tutorial/TutorialProcessors.h"
#include "kestrel/template/tutorial/TutorialProgressStorage.h"
#include "support/FeatureTest.h"

namespace Kestrel::Template::Features::Tutorial {
namespace {

using enum TutorialStageTriggerReaction;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// It has no data: TestStage returns it as the finish condition, and its type is what matches the
// stage to the fixture's processor.
struct Choice : ITutorialStageFinishCondition {};
// The index reaches the result unchanged, so a test can also ask for a route that does not exist,
// as Choose(2) on a stage with two.
struct Choose : ITutorialStageFinishTrigger {
    explicit Choose(int route = 0) : Route(route) {}
    int Route;
};

/// Serves as a tutorial, a route or a stage.
struct Content {
    // The order of these fields counts: the tests fill them by position, as in {"a", {stages}},
    // and by designators, which must follow the order of declaration.
    std::string Name;
    TutorialStages Steps = {};
    TutorialRoutes Branches = {};
    // The stage ends once more routes than this are finished: with 0 after one route, with 1 after
    // two.
    int RoutesToFinish = 0;
    bool IsEarlyFinish = false;
    std::vector<std::string> ForceEnding = {};
    std::string Activation = "*";

    // The interfaces return references, so even the empty answers have to be members; a temporary
    // would be gone before the caller read it.
    std::string NoText = {};
    TutorialElements NoElements = {};
    TutorialParticipantSpecifications NoParticipants = {};
    SceneTemplate NoTemplate = {};
    Choice Condition = {};
};

// Reads neither Steps, ForceEnding nor Activation, which have a meaning just for routes and
// tutorials.
struct TestStage : ITutorialLevelStage, Content {
    explicit TestStage(Content content) : Content(std::move(content)) {}
    const std::string& Id() const override { return Name; }
    const std::string& ConcreteTutorialViewId() const override { return NoText; }
    const TutorialElements& BackgroundElements() const override { return NoElements; }
    const TutorialElements& Decorations() const override { return NoElements; }
    const TutorialParticipantSpecifications& Participants() const override { return NoParticipants; }
    bool HasPointer() const override { return false; }
    const SceneTemplate& PointerTemplate() const override { return NoTemplate; }
    const ITutorialStageFinishCondition& FinishCondition() const override { return Condition; }
    TutorialRoutes Routes() const override { return Branches; }
    int AmountOfRoutesToFinish() const override { return RoutesToFinish; }
    bool AllowClicksThrough() const override { return false; }
    bool MarkTutorialAsFinished() const override { return IsEarlyFinish; }
};

struct TestRoute : ITutorialLevelStageRoute, Content {
    explicit TestRoute(Content content) : Content(std::move(content)) {}
    const std::string& RouteId() const override { return Name; }
    const TutorialStages& Stages() const override { return Steps; }
};

struct TestLevel : ITutorialLevel, Content {
    explicit TestLevel(Content content) : Content(std::move(content)) {}
    const std::string& Id() const override { return Name; }
    const std::string& ActivationLevel() const override { return Activation; }
    const TutorialStages& Stages() const override { return Steps; }
    const TutorialElements& GeneralDecorations() const override { return NoElements; }
    const TutorialParticipantSpecifications& GeneralParticipants() const override { return NoParticipants; }
    const SceneTemplate& GeneralPointer() const override { return NoTemplate; }
    const std::vector<std::string>& TutorialIdsForceEnding() const override { return ForceEnding; }
};

// The parameter is a plain Content, so a call can pass a braced list; std::make_shared could not
// deduce a type from one.
template <class T>
std::shared_ptr<const T> Make(Content content)
{
    return std::make_shared<T>(std::move(content));
}

TutorialLevelPtr OneStage(std::string id, std::string activation = "*")
{
    return Make<TestLevel>({.Name = id, .Steps = {Make<TestStage>({"only"})}, .Activation = activation});
}

class TutorialServiceTest : public Testing::FeatureTest,
                            public ITutorialActiveLevelProvider,
                            public ITutorialLaunchProcessor,
                            public GenericTutorialStageFinishProcessor<Choice, Choose> {
protected:
    // Finish triggers are answered in all the tests, whereas the launch processor is added by the
    // one test that needs it, since it refuses every start.
    TutorialServiceTest()
    {
        m_Service.AddFinishProcessor(*this);
        // Makes a callback that writes mark, route, stage and index: "inA" started on route "a"
        // gives "+a/inA#0", and a stage outside any route leaves the route empty, as in
        // "-/only#0".
        const auto record = [this](std::string mark) {
            return [this, mark](const std::string&, const std::string& stage, int index, const std::string& route) {
                m_Reports.push_back(Format("{0}{1}/{2}#{3}", mark, route, stage, index));
            };
        };
        m_Service.TrackTutorialStageStartedEvent.Subscribe(&m_Listener, record("+"));
        m_Service.TrackTutorialStageFinishedEvent.Subscribe(&m_Listener, record("-"));
    }

    std::string GetActiveLevelId() override { return "here"; }
    TutorialLaunchResult CheckLaunchData(const ITutorialLevel&, const ITutorialLaunchData*, const std::string&) override
    {
        // StartTutorial returns false for as long as this processor is registered.
        return TutorialLaunchResult::Skipped;
    }
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const Choice&, const Choose& trigger) override
    {
        return ResultFrom(Finished, trigger.Route);
    }

    /// A stage with the routes "a" (one stage) and "b" (empty), and a last stage.
    void StartFork(int routesToFinish)
    {
        // Route "b" has no stages, so there is nothing to play between choosing it and having
        // finished it.
        const TutorialRoutes routes{Make<TestRoute>({"a", {Make<TestStage>({"inA"})}}), Make<TestRoute>({"b"})};
        const auto fork = Make<TestStage>({.Name = "fork", .Branches = routes, .RoutesToFinish = routesToFinish});
        m_Service.LoadData({Make<TestLevel>({"Forked", {fork, Make<TestStage>({"last"})}})});
        // ASSERT_TRUE returns from the function that it stands in, which is why this helper
        // returns void.
        ASSERT_TRUE(m_Service.StartTutorial(nullptr));
    }

    // The service is built from the storage and the comparer, so both are declared before it:
    // members are constructed in this order and destroyed in reverse.
    std::shared_ptr<TutorialProgressStorage> m_Storage = TutorialProgressStorage::LoadModel();
    CommonTutorialServiceLevelComparer m_Comparer;
    TutorialService m_Service{*m_Storage, *this, m_Comparer};
    Owner m_Listener;
    std::vector<std::string> m_Reports;
};

TEST_F(TutorialServiceTest, RefusesEmptyAndDuplicatedTutorials)
{
    EXPECT_THAT([&] { m_Service.LoadData({OneStage("A"), Make<TestLevel>({"B"})}); },
        ThrowsMessage<Exception>("Tutorial with id = B has no tutorial stages"));
    // Both ids are repeated and the second B comes before the second A, yet the message has to
    // name A.
    EXPECT_THAT([&] { m_Service.LoadData({OneStage("A"), OneStage("B"), OneStage("B"), OneStage("A")}); },
        ThrowsMessage<Exception>("Tutorial configuration has duplicated id = A"));
}

TEST_F(TutorialServiceTest, StartsTheFirstMatchThatIsNotPassed)
{
    // The first is ruled out by its level and the second by the progress recorded below, which
    // leaves "First" ahead of "Second".
    m_Service.LoadData(
        {OneStage("Elsewhere", "there"), OneStage("Passed"), OneStage("First", "here"), OneStage("Second")});
    m_Service.RecordTutorialPassed("Passed");
    // An id that is not in the loaded data must not get into the storage; the JSON at the end
    // shows that it did not.
    m_Service.RecordTutorialPassed("Unknown");
    // Nothing is running yet, so the trigger is ignored without an error.
    EXPECT_EQ(m_Service.TriggerStageFinish(Choose()).TriggerReaction, NoReaction);

    m_Service.AddLaunchProcessor(*this);
    EXPECT_FALSE(m_Service.StartTutorial(nullptr));
    m_Service.RemoveLaunchProcessor(*this);
    EXPECT_TRUE(m_Service.StartTutorial(nullptr));
    // Starting again while a tutorial runs succeeds but changes nothing: the reports below hold a
    // single "+".
    EXPECT_TRUE(m_Service.StartTutorial(nullptr));
    EXPECT_EQ(m_Service.CurrentTutorial()->Id(), "First");

    // A trigger of a type that the stage's condition does not wait for fails and leaves the stage
    // running.
    EXPECT_EQ(m_Service.TriggerStageFinish(TutorialStageAnyClickFinishTrigger()).TriggerReaction, Failed);
    EXPECT_EQ(m_Service.TriggerStageFinish(Choose()).TriggerReaction, Finished);
    EXPECT_THAT(m_Reports, ElementsAre("+/only#0", "-/only#0"));
    // The ids are stored in alphabetical order, not in the order of passing: "Passed" was recorded
    // first.
    EXPECT_EQ(Stored<TutorialProgressStorage>(), R"({"m_PassedTutorials":["First","Passed"]})");
}

TEST_F(TutorialServiceTest, AnEarlyFinishPassesItAndItsFollowersButGoesOn)
{
    const TutorialStages stages{Make<TestStage>({.Name = "one", .IsEarlyFinish = true}), Make<TestStage>({"two"})};
    m_Service.LoadData(
        {Make<TestLevel>({.Name = "A", .Steps = stages, .ForceEnding = {"B", "Unknown"}}), OneStage("B")});
    m_Service.StartTutorial(nullptr);
    m_Service.TriggerStageFinish(Choose());

    // Finishing stage "one" has already passed the tutorial, but its second stage still runs.
    EXPECT_EQ(m_Service.CurrentTutorialStageIndex(), 1);
    EXPECT_TRUE(m_Service.TerminateTutorial());
    EXPECT_FALSE(m_Service.TerminateTutorial());
    // "A" counts as passed although it was terminated in stage "two"; "B" came with it, and
    // "Unknown" was dropped.
    EXPECT_EQ(Stored<TutorialProgressStorage>(), R"({"m_PassedTutorials":["A","B"]})");
}

TEST_F(TutorialServiceTest, AStageNeedsMoreRoutesThanItsAmount)
{
    StartFork(1);
    m_Service.TriggerStageFinish(Choose(0));
    EXPECT_EQ(m_Service.CurrentTutorialStageRouteId(), "a");
    // Finishing "inA" completes route "a". One finished route is not more than the amount of 1, so
    // the service returns to the fork.
    m_Service.TriggerStageFinish(Choose());
    EXPECT_EQ(m_Service.CurrentTutorialStage()->Id(), "fork");

    EXPECT_THAT([&] { m_Service.TriggerStageFinish(Choose(0)); },
        ThrowsMessage<ArgumentException>(HasSubstr("Route with index = 0 is already finished")));
    EXPECT_THROW(m_Service.TriggerStageFinish(Choose(2)), ArgumentOutOfRangeException);
    // The empty route "b" is the second one finished, so the fork is left for good. It counts
    // twice, once for the choice and once for its end, which gives the two "-/fork#0" in a row.
    EXPECT_EQ(m_Service.TriggerStageFinish(Choose(1)).FinishedStages.size(), 2);
    EXPECT_THAT(m_Reports,
        ElementsAre("+/fork#0", "-/fork#0", "+a/inA#0", "-a/inA#0", "+/fork#0", "-/fork#0", "-/fork#0", "+/last#1"));
}

TEST_F(TutorialServiceTest, ATutorialTerminatedInsideARouteStartsAfresh)
{
    StartFork(0);
    m_Service.TriggerStageFinish(Choose(0));
    m_Service.TerminateTutorial();

    m_Service.StartTutorial(nullptr);
    // Three triggers are just enough from the beginning: one picks route "a", one finishes "inA",
    // which suffices for an amount of 0, and one finishes "last".
    for (int step = 0; step < 3; ++step)
        m_Service.TriggerStageFinish(Choose(0));
    EXPECT_FALSE(m_Service.HasStage());
    EXPECT_TRUE(m_Service.IsTutorialPassed("Forked"));
}

TEST_F(TutorialServiceTest, CheatsPassEarlierTutorialsAndKeepTheRunningOne)
{
    m_Service.LoadData({OneStage("A", "there"), OneStage("B"), OneStage("C")});
    m_Service.StartTutorial(nullptr);
    // "B" is the running tutorial and the limit is exclusive, so "A" is passed and "B" goes on.
    m_Service.FinishAllTutorialLevelsUpToConcreteLevel("B");
    EXPECT_TRUE(m_Service.IsTutorialPassed("A"));
    EXPECT_EQ(m_Service.CurrentTutorial()->Id(), "B");

    // This passes "B" too, and restarting "there" then takes "A" out of the passed ones. "C" is
    // the limit and stays unpassed, so the storage holds "B" alone.
    m_Service.FinishAllTutorialLevelsUpToConcreteLevel("C");
    m_Service.RestartTutorialForLevel("there");
    EXPECT_FALSE(m_Service.HasStage());
    EXPECT_EQ(Stored<TutorialProgressStorage>(), R"({"m_PassedTutorials":["B"]})");
}

TEST_F(TutorialServiceTest, AFullDiskDoesNotHoldThePlayerInATutorial)
{
    // A service of its own is needed here, as the fixture's one is bound to the working storage.
    struct RefusingStorage : TutorialProgressStorage {
        void SetTutorialPassed(const std::string&, bool) override { throw Exception("The disk is full"); }
    } storage;
    TutorialService service(storage, *this, m_Comparer);
    service.AddFinishProcessor(*this);
    service.LoadData({OneStage("A")});
    service.StartTutorial(nullptr);

    // The exception has to end up in the log instead of leaving TriggerStageFinish, and the stage
    // has to end all the same.
    m_Log.ExpectError("The disk is full");
    EXPECT_EQ(service.TriggerStageFinish(Choose()).TriggerReaction, Finished);
    EXPECT_FALSE(service.HasStage());
}

} // namespace
} // namespace Kestrel::Template::Features::Tutorial
