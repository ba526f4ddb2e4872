#pragma once

#include "engine/core/Container.h"
#include "engine/core/Core.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

/// The base of tests that need no screen: a runtime stepped by hand, a container, and a log in which an
/// unexpected error fails the test. The fixture is an `Owner`, so it can subscribe to events.
class RuleTest : public ::testing::Test, public Owner {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    RuleTest();
    ~RuleTest() override;

    /// Ends every flow while the members of derived fixtures still exist.
    void TearDown() override;

    void StepFrames(int count = 1);
    /// Lets time pass frame by frame.
    void Advance(double seconds);
    /// Lets time pass in a single frame.
    void Skip(double seconds);
    /// Steps until the condition holds; throws when it does not within the limit.
    void StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Steps until the task has ended and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task, double limitSeconds = 60)
    {
        StepUntil([&] { return task.IsCompleted(); }, limitSeconds);
        return task.Result();
    }

    LogCapture m_Log;
    ManualClock m_Clock;
    Runtime m_Runtime{m_Clock};
    Container m_Container;
};

} // namespace Testing
