#include "game/utils/EndTimeTimer.h"

#include "support/RuleTest.h"

#include <cmath>

namespace Game::Utils {
namespace {

using namespace Testing;

struct EndTimeTimerTest : RuleTest {
    EndTimeTimer Timer{0.1};
    bool HasEnded = false;
    /// The frame times of the steps that a resting frame loop took, the frames of the timer's own start aside.
    std::vector<double> Steps;

    EndTimeTimerTest()
    {
        StepFrames();
        Timer.OnTimeEnded.Subscribe(this, [this] { HasEnded = true; });
    }

    /// Runs the frames as a window's loop does: one a frame while the next is asked for, else straight on to the time
    /// at which something is due, in whole milliseconds, the rest before that frame.
    void RunAsAWindowDoes(double seconds)
    {
        for (const double end = m_Clock.Real() + seconds; !HasEnded;) {
            const Runtime::Due due = m_Runtime.NextStep();
            const double elapsed = due.NextFrame
                ? FrameSeconds
                : std::max(std::ceil((due.RealTime - m_Clock.Real()) * 1000) / 1000, FrameSeconds);
            if (m_Clock.Real() + elapsed > end)
                return;
            m_Clock.Advance(elapsed);
            m_Runtime.Rest(elapsed - FrameSeconds);
            m_Runtime.Step(FrameSeconds);
            if (!due.NextFrame)
                Steps.push_back(Time::Now());
        }
    }
};

// The coins rush's clocks look every tenth of a second; a look that can't find the end wakes no resting loop.
TEST_F(EndTimeTimerTest, ATimerOfTenthsWakesOnTheHalfSecondsUntilItsLastHalfSecond)
{
    const double start = Time::Now();
    Timer.Launch(Time::LocalNow().AddSeconds(2.33));
    RunAsAWindowDoes(5);

    ASSERT_TRUE(HasEnded);
    const double ended = Steps.back() - start;
    EXPECT_GE(ended, 2.33);
    EXPECT_LE(ended, 2.33 + 0.1 + FrameSeconds) << "At the first tenth at or after the end";
    EXPECT_LE(Steps.size(), 10U);
    for (const double step : Steps) {
        if (step - start < 2.33 - 0.5)
            EXPECT_NEAR(std::remainder(step, 0.5), 0, FrameSeconds) << "at " << step - start;
    }
}

TEST_F(EndTimeTimerTest, AClockSetPastTheEndIsNoticedOnTheNextHalfSecond)
{
    Timer.Launch(Time::LocalNow().AddSeconds(3600));
    RunAsAWindowDoes(2);
    EXPECT_FALSE(HasEnded);

    m_Clock.Utc = m_Clock.Utc.AddSeconds(7200);
    RunAsAWindowDoes(0.5 + FrameSeconds);
    EXPECT_TRUE(HasEnded);
}

} // namespace
} // namespace Game::Utils
