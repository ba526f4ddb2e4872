/*
 * Tests the order and the endurance of LeaguesTransformations::Run: actors prepare, then start by
 * their order, then finish by it. Test actors write their calls into one shared list, and the
 * tests compare that list as a whole, so a missing, doubled or misplaced call shows. The cases add
 * actors in the middle of a run, let operations fail, and destroy or unregister actors while
 * others still play.
 */
#include "game/features/events/leagues/LeaguesSystem.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

using namespace Features::Leagues;
using enum LeaguesSystemTransformation;

// An actor whose answers a test sets through Start and Prepare. Calls must point to a list before
// the first run, which the fixture's Actor() sees to; preparing leaves no entry in it.
struct TestActor final : ILeaguesSystemTransformationActor, Owner {
    int OrderValue = 0;
    std::vector<std::string>* Calls = nullptr;
    std::string Name;
    // By default an actor answers with no operation. A run in which every actor does so skips the
    // finishing altogether.
    std::function<std::optional<Task<>>()> Start = [] { return std::nullopt; };
    std::function<std::optional<Task<>>()> Prepare = [] { return std::nullopt; };

    int Order() const override { return OrderValue; }
    const Owner& ActorOwner() const override { return *this; }
    std::optional<Task<>> PrepareTransformation(LeaguesSystemTransformation, const Json&) override { return Prepare(); }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override
    {
        Calls->push_back("start " + Name);
        return Start();
    }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override
    {
        Calls->push_back("finish " + Name);
        return std::nullopt;
    }
};

/// Plays for a while, as a part of the screen does; it ends with its part.
struct PlayingActor final : ILeaguesSystemTransformationActor, Owner {
    int Order() const override { return 0; }
    const Owner& ActorOwner() const override { return *this; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override { return Play(); }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override { return Play(); }
    // Far longer than the test steps, so the destruction of its owner is what ends the wait there.
    Task<> Play() { co_await Wait::Seconds(10); }
};

// An operation that takes a moment and then ends well or throws, so that a failure comes after the
// run has already gone on to the other actors.
Task<> Later(bool fail)
{
    co_await Wait::Seconds(0.1);
    if (fail)
        throw InvalidOperationException("the screen went away");
}

// Does its work after the wait, for changes that must fall in the middle of a phase.
Task<> Later(std::function<void()> then)
{
    co_await Wait::Seconds(0.1);
    then();
}

class LeaguesTransformationsTest : public RuleTest {
protected:
    // Makes an actor, ties it to the shared list and registers it. The caller owns it, and
    // resetting the pointer is how a test takes an actor away during a run.
    std::unique_ptr<TestActor> Actor(std::string name, int order)
    {
        auto actor = std::make_unique<TestActor>();
        actor->Name = std::move(name);
        actor->OrderValue = order;
        actor->Calls = &m_Calls;
        m_Hub->Register(*actor);
        return actor;
    }

    std::vector<std::string> m_Calls;
    std::unique_ptr<LeaguesTransformations> m_Hub = std::make_unique<LeaguesTransformations>();
};

TEST_F(LeaguesTransformationsTest, AllStartThenAllFinishByOrderAndNobodyFinishesWithoutAnOperation)
{
    // Registered in the opposite of their order, so the result can't come from the order of
    // registration.
    auto last = Actor("last", std::numeric_limits<int>::max());
    auto first = Actor("first", 1);
    // A second registration of the same actor, which must not make it start twice.
    m_Hub->Register(*first);
    Await(m_Hub->Run(OpenLeagueScreen, {}));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"start first", "start last"})) << "once each, and no finish";

    m_Calls.clear();
    // An operation that is already complete still differs from none: this one answer makes every
    // actor finish, also those that returned nothing.
    first->Start = [] { return std::optional<Task<>>(Task<>()); };
    std::unique_ptr<TestActor> created;
    last->Start = [&] {
        // Made once, during the start phase itself. Its order 5 puts it before "last", which has
        // already started, so it starts after "last" but finishes ahead of it.
        if (!created)
            created = Actor("created", 5);
        return std::optional<Task<>>();
    };
    Await(m_Hub->Run(NextGardenStage, {}));
    EXPECT_EQ(m_Calls,
        (std::vector<std::string>{
            "start first", "start last", "start created", "finish first", "finish created", "finish last"}))
        << "a completed operation counts, and an actor created by a start joins in";
}

TEST_F(LeaguesTransformationsTest, ActorsMadeWhileAPreparationWaitsStartAndOneThatFailsToPrepareLetsTheRunGoOn)
{
    auto maker = Actor("maker", 0);
    std::unique_ptr<TestActor> made;
    // The new actor is registered 0.1 seconds into the preparation, and its order 1 puts its start
    // between the 0 of "maker" and the 2 of "failing".
    maker->Prepare = [&] { return std::optional<Task<>>(Later([&] { made = Actor("made", 1); })); };
    auto failing = Actor("failing", 2);
    failing->Prepare = [] { return std::optional<Task<>>(Later(true)); };
    // The failed preparation is logged and goes no further: the Await below throws nothing, and
    // "failing" starts like the others.
    m_Log.ExpectError("the screen went away");
    auto run = m_Hub->Run(OpenLeagueScreen, {});
    StepFrames(1);
    EXPECT_TRUE(m_Calls.empty()) << "nobody starts while a preparation waits";
    Await(run);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"start maker", "start made", "start failing"}));
}

TEST_F(LeaguesTransformationsTest, AFailedStartStillFinishesEveryStartedActorAndThenFails)
{
    auto failing = Actor("failing", 1);
    // Fails 0.1 seconds after the start, when "blocker" has started as well and needs its finish
    // to let go.
    failing->Start = [] { return std::optional<Task<>>(Later(true)); };
    auto blocker = Actor("blocker", 2);
    m_Log.ExpectError("the screen went away");
    // The failure reaches the caller once the finishes are done, as the complete list below shows.
    EXPECT_THROW(Await(m_Hub->Run(OpenLeagueScreen, {})), InvalidOperationException);
    EXPECT_EQ(
        m_Calls, (std::vector<std::string>{"start failing", "start blocker", "finish failing", "finish blocker"}));
}

TEST_F(LeaguesTransformationsTest, APartDestroyedWhilePlayingEndsItsShareAndTheOthersStillFinish)
{
    auto playing = std::make_unique<PlayingActor>();
    m_Hub->Register(*playing);
    auto blocker = Actor("blocker", std::numeric_limits<int>::max());
    auto run = m_Hub->Run(ExpandParticipants, {});
    StepFrames(1);
    // The frame before this lets the ten-second play begin. Its destruction must count as an end,
    // or the run would wait on and "blocker" would not get its finish.
    playing.reset();
    Await(run);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"start blocker", "finish blocker"}));
}

TEST_F(LeaguesTransformationsTest, AnActorThatLeftButLivesFinishesAndOneThatIsGoneIsSkipped)
{
    auto waiting = Actor("waiting", 1);
    // Keeps the start phase open for 0.1 seconds, so that the two removals below fall between
    // start and finish.
    waiting->Start = [] { return std::optional<Task<>>(Later(false)); };
    auto leaving = Actor("leaving", 2);
    auto gone = Actor("gone", 3);
    auto run = m_Hub->Run(CloseLeagueScreen, {});
    // Unregistering keeps an actor out of later runs, but one that has started is owed its finish
    // for as long as it exists.
    m_Hub->Unregister(*leaving);
    // Destroyed, not merely unregistered: the run must notice this and not call into the freed
    // actor.
    gone.reset();
    Await(run);
    EXPECT_EQ(m_Calls,
        (std::vector<std::string>{"start waiting", "start leaving", "start gone", "finish waiting", "finish leaving"}));
}

} // namespace
} // namespace Testing
