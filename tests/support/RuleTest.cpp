/*
 * Steps a runtime by a manual clock, frame by frame or in one jump, and turns the problems of the
 * captured log into test failures at the end.
 */
#include "support/RuleTest.h"

#include "engine/core/Random.h"

namespace Testing {

RuleTest::RuleTest()
{
    Random::Shared() = Random(1);
}

RuleTest::~RuleTest()
{
    m_Runtime.DestroyFlows();
    for (const auto& problem : m_Log.Problems())
        ADD_FAILURE() << problem;
}

void RuleTest::TearDown()
{
    EndLifetime();
    m_Runtime.DestroyFlows();
}

void RuleTest::StepFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Skip(FrameSeconds);
}

void RuleTest::Advance(double seconds)
{
    // Rounds up to whole frames. The small subtraction keeps half a second at 30 frames when the
    // division lands just above 30.
    StepFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

void RuleTest::Skip(double seconds)
{
    // The clock moves first, so that what the step resumes reads the new time.
    m_Clock.Advance(seconds);
    m_Runtime.Step(seconds);
}

void RuleTest::StepUntil(const std::function<bool()>& condition, double limitSeconds)
{
    for (const double end = m_Clock.Real() + limitSeconds; !condition(); StepFrames()) {
        if (m_Clock.Real() > end)
            throw Exception(Format("Still waiting after {0} seconds", limitSeconds));
    }
}

} // namespace Testing
