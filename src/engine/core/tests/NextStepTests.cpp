#include "support/RuleTest.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace Testing {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

Task<> OpenAfterASecond(std::shared_ptr<bool> open)
{
    co_await Wait::Seconds(1);
    *open = true;
}

struct NextStepTest : RuleTest {
    Runtime::Due Due() const { return m_Runtime.NextStep(); }
};

// The loop steps at the frame rate only while something counts frames or has just happened; it rests otherwise.
TEST_F(NextStepTest, OnlyWhatCountsFramesOrHasJustHappenedAsksForTheNextFrame)
{
    StepFrames();
    EXPECT_FALSE(Due().NextFrame);
    EXPECT_EQ(Due().RealTime, Never);

    const std::vector<std::pair<std::string, std::function<Task<>()>>> askers = {
        {"the next frame", [] { return Wait::NextFrame(); }},
        {"three frames", [] { return Wait::Frames(3); }},
        {"a call posted", [] { return Runtime::Post([] {}), Task<>(); }},
    };
    for (const auto& [what, ask] : askers) {
        const Task<> asked = ask();
        EXPECT_TRUE(Due().NextFrame) << what;
        StepFrames(3);
        EXPECT_FALSE(Due().NextFrame) << what << " was over";
        EXPECT_TRUE(asked.IsCompleted()) << what;
    }

    // What moves asks in each of its frames.
    Owner mover;
    m_Runtime.OnLateUpdate.Subscribe(&mover, [] { Runtime::RequestFrame(); });
    StepFrames();
    EXPECT_TRUE(Due().NextFrame);
    m_Runtime.OnLateUpdate.Unsubscribe(&mover);
    StepFrames();
    EXPECT_FALSE(Due().NextFrame);

    // A cancelled wait ends in the next frame, whenever it was due.
    CancellationTokenSource cancel;
    const Task<> distant = Wait::Seconds(100, cancel.Token());
    StepFrames();
    EXPECT_FALSE(Due().NextFrame);
    cancel.Cancel();
    EXPECT_TRUE(Due().NextFrame);
    StepFrames();
    EXPECT_EQ(distant.Status(), TaskStatus::Canceled);
}

TEST_F(NextStepTest, WaitsForSecondsAreDueOnTheRealClock)
{
    StepFrames();
    Time::SetScale(0.5);
    const Task<> scaled = Wait::Seconds(2);
    EXPECT_NEAR(Due().RealTime, Time::Real() + 4, 1e-3);
    const Task<> real = Wait::RealSeconds(3);
    EXPECT_NEAR(Due().RealTime, Time::Real() + 3, 1e-3);
    Time::SetScale(1);
    const Task<> second = Wait::NextWholeSecond();
    EXPECT_NEAR(Due().RealTime, Time::Real() + std::floor(Time::Now()) + 1 - Time::Now(), 1e-3);
    StepFrames();
    EXPECT_FALSE(Due().NextFrame) << "Begun between frames, they were looked at in one";

    Time::SetScale(0);
    EXPECT_NEAR(Due().RealTime, Time::Real() + 3 - FrameSeconds, 1e-3) << "Stopped time ends no scaled wait";
}

// A wait that nobody holds any more is forgotten: it wakes no resting loop.
TEST_F(NextStepTest, AWaitWhoseFlowHasGoneWakesNothing)
{
    StepFrames();
    {
        const Task<> sooner = Wait::RealSeconds(3);
        const Task<> later = Wait::Seconds(5);
        EXPECT_NEAR(Due().RealTime, Time::Real() + 3, 1e-3);
    }
    const Task<> held = Wait::Seconds(8);
    EXPECT_NEAR(Due().RealTime, Time::Real() + 8, 1e-3);
    StepFrames();
    EXPECT_NEAR(Due().RealTime, Time::Real() + 8 - FrameSeconds, 1e-3);
    EXPECT_FALSE(Due().NextFrame);
}

// A condition may read what changes beside the frames: it is tested in the frame after it began, and then a few times a
// second at rest, also when a wait for seconds has ended and its flow changed what it reads.
TEST_F(NextStepTest, ConditionsAreTestedAFewTimesASecondAtRest)
{
    StepFrames();
    const auto isOpen = std::make_shared<bool>(false);
    const Task<> condition = Wait::Until([isOpen] { return *isOpen; });
    EXPECT_TRUE(Due().NextFrame);
    StepFrames();
    EXPECT_FALSE(Due().NextFrame);
    const double poll = Wait::ConditionPollSeconds;
    EXPECT_NEAR(Due().RealTime, Time::Real() + std::floor(Time::Now() / poll + 1) * poll - Time::Now(), 1e-6)
        << "On the quarters of a second of the frame time";

    const Task<> opening = OpenAfterASecond(isOpen);
    StepFrames();
    Skip(1);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_FALSE(Due().NextFrame);
    EXPECT_LE(Due().RealTime, Time::Real() + poll);
    Skip(poll);
    EXPECT_TRUE(condition.IsCompleted());
    EXPECT_EQ(Due().RealTime, Never);
}

// Waits for seconds see a rest of the loop; tweens and animations, which go by the frames' deltas, don't jump by it.
TEST_F(NextStepTest, ARestMovesTheFrameTimeButNoFramesDelta)
{
    StepFrames();
    const Task<> wait = Wait::Seconds(5);
    const double before = Time::Now();
    m_Clock.Advance(5);
    m_Runtime.Rest(5 - FrameSeconds);
    m_Runtime.Step(FrameSeconds);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_NEAR(Time::Now() - before, 5, 1e-9);
    EXPECT_FLOAT_EQ(Time::Delta(), static_cast<float>(FrameSeconds));
}

TEST_F(NextStepTest, ARestingLoopIsWokenByWhatComesBetweenFrames)
{
    std::atomic<int> wakeUps = 0;
    Runtime::SetWakeUp([&] { ++wakeUps; });
    const ScopeGuard stop([] { Runtime::SetWakeUp({}); });
    StepFrames();

    std::thread([] { Runtime::Post([] {}); }).join();
    EXPECT_EQ(wakeUps, 1);
    StepFrames(2);

    Runtime::RequestFrame();
    Runtime::RequestFrame();
    EXPECT_EQ(wakeUps, 2) << "Once until the next frame";
    StepFrames();

    const Task<> started = Wait::Seconds(1);
    EXPECT_EQ(wakeUps, 3) << "A wait begun between frames";

    Owner mover;
    m_Runtime.OnUpdate.Subscribe(&mover, [] {
        Runtime::RequestFrame();
        [[maybe_unused]] const Task<> inFrame = Wait::Seconds(1);
    });
    StepFrames();
    EXPECT_EQ(wakeUps, 3) << "Within a frame the loop is awake";
}

} // namespace
} // namespace Testing
