/*
 * Checks when coroutine tasks start, resume, fail and are cancelled, and that a flow ends with the
 * object it belongs to. Flows and their observers write words into one shared trace, while the
 * tests move frames and time by hand and then compare the order of the words. The trace is held by
 * shared pointer because workers are destroyed in the middle of their flows and observers write
 * after that.
 */
#include "support/RuleTest.h"

#include <cmath>
#include <thread>

namespace Testing {
namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;
using ::testing::ElementsAre;

class Worker : public Owner {
public:
    explicit Worker(Trace trace) : m_Trace(std::move(trace)) {}

    // The wait comes as a function, so its task is made inside the flow. Taking it by value keeps
    // a copy in the coroutine's frame while the flow is suspended.
    Task<int> Run(std::function<Task<>()> wait)
    {
        // Runs when the frame's locals go: after "resumed" at a normal end, or without it when the
        // flow is dropped in its wait.
        ScopeGuard guard([this] { m_Trace->push_back("guard"); });
        co_await wait();
        m_Trace->push_back("resumed");
        co_return 7;
    }

    Task<> AnnounceThenWait()
    {
        ScopeGuard guard([this] { m_Trace->push_back("guard"); });
        // A subscriber may let go of the worker here, yet the next line still uses a member, so
        // the object has to last until the flow suspends.
        OnAnnounced.SafeInvoke();
        m_Trace->push_back("still here");
        co_await Wait::NextFrame();
        m_Trace->push_back("resumed");
    }

    Event<> OnAnnounced;

private:
    Trace m_Trace;
};

// Belongs to no owner, so it outlives the worker it watches and can record the cancellation. Both
// parameters are values, since the frame lives on after the caller's arguments are gone. Other
// errors than a cancellation pass through into its own task.
Task<> Observe(Task<> task, Trace trace)
{
    try {
        co_await task;
        trace->push_back("done");
    } catch (const OperationCanceled&) {
        trace->push_back("released");
    }
}

Task<> FailAfterFrame()
{
    co_await Wait::NextFrame();
    throw InvalidOperationException("boom");
}

struct TaskTest : RuleTest {
    Trace m_Trace = std::make_shared<std::vector<std::string>>();
};

TEST_F(TaskTest, StartsAtOnceAndCanBeAwaitedBySeveralAndAfterItsEnd)
{
    Worker worker(m_Trace);
    // With nothing to wait for, the flow runs to its end inside the call, and the result is there
    // without a frame.
    EXPECT_EQ(worker.Run(CompletedTask).Result(), 7);

    m_Trace->clear();
    const auto task = worker.Run([] { return Wait::NextFrame(); });
    Observe(task, m_Trace);
    Observe(task, m_Trace);
    EXPECT_TRUE(m_Trace->empty());
    StepFrames();
    Observe(task, m_Trace);
    // Two observers waited and the third came after the end, hence three times "done". The flow's
    // locals are destroyed before those who await it resume, so "guard" comes first.
    EXPECT_THAT(*m_Trace, ElementsAre("resumed", "guard", "done", "done", "done"));
}

TEST_F(TaskTest, AFlowDiesWithItsOwnerInEveryKindOfWait)
{
    const TaskCompletionSource<> source;
    const WaitObject signal;
    bool dead = false;
    // It never becomes true, so a wait on it can't end by itself, and it fails the test if it is
    // polled once the worker is gone.
    const auto condition = [&] {
        EXPECT_FALSE(dead) << "A condition was tested after its flow had gone";
        return false;
    };
    const std::vector<std::function<Task<>()>> waits = {
        [] { return Wait::NextFrame(); },
        [] { return Wait::EndOfFrame(); },
        [] { return Wait::Seconds(0.1); },
        [] { return Wait::RealSeconds(0.1); },
        [&] { return Wait::Until(condition); },
        [&] { return AsyncUtils::WaitUntil(condition); },
        [&] { return source.GetTask(); },
        [&] { return signal.Wait(); },
        [&] { return WhenAll(Wait::NextFrame(), Wait::Until(condition)); },
        [&] { return WhenAny(Wait::Seconds(0.1), Wait::Until(condition)); },
        [&] { return AwaitersUtils::TaskWithTimeout(Wait::Until(condition), 1); },
        [&] { return AwaitersUtils::TaskWithTimeout(Wait::Until(condition), -1); },
    };
    for (const auto& wait : waits) {
        m_Trace->clear();
        dead = false;
        auto worker = std::make_unique<Worker>(m_Trace);
        Observe(worker->Run(wait), m_Trace);
        worker.reset();
        dead = true;
        // Longer than the waits of 0.1 seconds, so a flow that had survived its owner would wake
        // and add "resumed".
        Advance(0.3);
        EXPECT_THAT(*m_Trace, ElementsAre("guard", "released"));
    }
    m_Trace->clear();
    // The source outlives the flow that waited on it; completing it now must resume nobody.
    source.SetResult();
    EXPECT_TRUE(m_Trace->empty());
}

TEST_F(TaskTest, AnOwnerDestroyedFromItsOwnEventLastsUntilItsFlowWaits)
{
    auto worker = MakeShared<Worker>(m_Trace);
    worker->OnAnnounced.Subscribe(this, [&] { worker.reset(); });
    Observe(worker->AnnounceThenWait(), m_Trace);
    StepFrames(2);
    // The handler drops the test's reference during the raise, but the flow still writes "still
    // here". It is released at its first wait, so "resumed" never comes.
    EXPECT_THAT(*m_Trace, ElementsAre("still here", "guard", "released"));
}

TEST_F(TaskTest, OnlyAnErrorThatNobodyAwaitsIsLogged)
{
    // The failure reaches the awaiting caller through the combined task, so it counts as seen and
    // isn't logged.
    EXPECT_THROW(Await(WhenAll(FailAfterFrame(), Wait::Frames(3))), InvalidOperationException);
    EXPECT_FALSE(m_Log.Contains("boom"));

    m_Log.ExpectError("An unhandled exception \"InvalidOperationException: boom\" occured");
    // The returned task is dropped, so nobody is there to take the error when the next frame
    // throws it.
    FailAfterFrame();
    StepFrames();
}

TEST_F(TaskTest, ATokenOrADroppedSourceCancels)
{
    CancellationTokenSource timer;
    Observe(Wait::Seconds(100, timer.Restart()), m_Trace);
    // The second restart cancels the token of the first, so the wait of 100 seconds is released at
    // once or soon after, while this one ends normally.
    Observe(Wait::Seconds(0.05, timer.Restart()), m_Trace);
    {
        // Goes out of scope without a result, which cancels its task instead of leaving the
        // observer waiting for good.
        const TaskCompletionSource<int> forgotten;
        Observe(forgotten.GetTask(), m_Trace);
    }
    Advance(0.1);
    EXPECT_THAT(*m_Trace, ElementsAre("released", "released", "done"));
}

TEST_F(TaskTest, TheTimeScaleStretchesOnlyScaledWaits)
{
    Time::SetScale(0.5);
    const auto scaled = Wait::Seconds(1);
    const auto real = Wait::RealSeconds(1);
    // At half scale one real second is 0.5 scaled seconds, so the scaled wait needs two real ones.
    Advance(1);
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    Advance(1);
    EXPECT_TRUE(scaled.IsCompleted());
}

// Two countdowns started a part of a second apart wake in one frame, at the frame time's next whole second.
TEST_F(TaskTest, WaitsForTheNextWholeSecondEndTogether)
{
    // Brings the frame time to 0.3 past a whole second: from 5.5 it advances fmod(1.3 - 0.5, 1) =
    // 0.8 to 6.3. Starting from 1.3 and not 0.3 keeps the difference positive. The later steps
    // lead to .7, .9 and then 1.05, just past the whole second.
    Advance(std::fmod(1.3 - std::fmod(Time::Now(), 1.0), 1.0));
    const auto first = Wait::NextWholeSecond();
    Advance(0.4);
    const auto second = Wait::NextWholeSecond();
    Advance(0.2);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    Advance(0.15);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(TaskTest, ACallPostedFromAnotherThreadRunsInTheNextFrame)
{
    std::thread::id ranOn;
    // The thread is joined first, so the call is already queued when the frame runs, and the
    // frame's own thread writes the id.
    std::thread([&] { Runtime::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    StepFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(TaskTest, TimeoutCountsAFailedTaskAsFinished)
{
    EXPECT_FALSE(Await(AwaitersUtils::TaskWithTimeout(Wait::Seconds(2), 1)));
    // A limit of -1 means no limit, and then the task's error goes through to the caller. With a
    // limit, as below, the answer is only whether the task ended in time, and the error stays in
    // the task.
    EXPECT_THROW(Await(AwaitersUtils::TaskWithTimeout(FailAfterFrame(), -1)), InvalidOperationException);

    const auto failing = FailAfterFrame();
    EXPECT_TRUE(Await(AwaitersUtils::TaskWithTimeout(failing, 1)));
    EXPECT_TRUE(failing.Error());
}

TEST_F(TaskTest, ATypedWaitObjectForgetsAnAnswerGivenBeforeTheWait)
{
    const WaitObjectWithResult<int> early;
    early.Finish(5);
    early.Interrupt();
    EXPECT_FALSE(early.IsInterrupted());
    // The wait still ends, but with the default 0 and not the 5 given too early. An answer given
    // while a wait is pending, as below, arrives.
    EXPECT_EQ(Await(early.Wait()), 0);

    const WaitObjectWithResult<int> late;
    const auto answer = late.Wait();
    late.Finish(5);
    EXPECT_EQ(Await(answer), 5);
}

} // namespace
} // namespace Testing
