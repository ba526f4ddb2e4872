#pragma once

#include "engine/core/Task.h"

#include <any>
#include <limits>
#include <source_location>

namespace Engine {

/// Waits on the frame loop. A cancelled token ends a wait with `OperationCanceled`, by the next frame.
/// A wait that nobody holds any more is forgotten, so a condition is never tested after its flow has gone.
namespace Wait {

Task<> NextFrame(CancellationToken token = {}, std::source_location where = std::source_location::current());
/// Counts frames, so the frame loop steps at its rate until they have passed.
Task<> Frames(int count, CancellationToken token = {}, std::source_location where = std::source_location::current());
Task<> EndOfFrame();
/// Scaled frame time; at least one frame.
Task<> Seconds(
    double seconds, CancellationToken token = {}, std::source_location where = std::source_location::current());
/// Real time, whatever the time scale; at least one frame.
Task<> RealSeconds(
    double seconds, CancellationToken token = {}, std::source_location where = std::source_location::current());
/// Until the frame time passes its next whole second: countdowns that wait so change in the same frame, and a screen
/// with several of them is drawn once a second rather than once for each.
Task<> NextWholeSecond(CancellationToken token = {}, std::source_location where = std::source_location::current());
/// Tests the condition at once, then every frame. A frame loop that rests tests it a few times a second (see
/// `ConditionPollSeconds`), so what it waits for had better come with a frame of its own: a tap, a motion, an event.
Task<> Until(std::function<bool()> condition, CancellationToken token = {},
    std::source_location where = std::source_location::current());
Task<> While(std::function<bool()> condition, CancellationToken token = {},
    std::source_location where = std::source_location::current());

/// How often a frame loop that rests still tests the conditions that flows wait for: what they read may change
/// beside the frames, as the real clock or a file.
constexpr double ConditionPollSeconds = 0.25;

} // namespace Wait

namespace AsyncUtils {

/// Tests the predicate at once, then after each pause of real time.
Task<> WaitUntil(std::function<bool()> predicate, int sleepMilliseconds = 100);

} // namespace AsyncUtils

namespace AwaitersUtils {

inline Task<> Wait(float seconds)
{
    return Engine::Wait::Seconds(seconds);
}

/// True when the task ended in time, even if it failed; it keeps running otherwise. With a negative
/// time-out this is a plain await.
Task<bool> TaskWithTimeout(Task<> mainTask, float timeoutSeconds);

} // namespace AwaitersUtils

/// A signal that other code gives later, noticed on the next frame. Copies share the signal.
class WaitObject {
public:
    bool IsFinished() const { return m_Flags->Finished; }
    bool IsInterrupted() const { return m_Flags->Interrupted; }
    bool IsWaiting() const { return !IsFinished() && !IsInterrupted(); }

    void Finish() const { m_Flags->Finished = true; }
    void Interrupt() const { m_Flags->Interrupted = m_Flags->Interrupted || !IsFinished(); }

    Task<> Wait() const;
    auto operator co_await() const { return Wait().operator co_await(); }

private:
    struct Flags {
        bool Finished = false;
        bool Interrupted = false;
    };
    std::shared_ptr<Flags> m_Flags = std::make_shared<Flags>();
};

/// A signal with a value. `Wait()` first resets a typed value, so an answer must come after the wait began;
/// the untyped form keeps it.
template <class T = std::any>
class WaitObjectWithResult : public WaitObject {
public:
    const T& Result() const { return *m_Result; }
    void SetResult(T result) const { *m_Result = std::move(result); }

    using WaitObject::Finish;
    void Finish(T result) const
    {
        SetResult(std::move(result));
        Finish();
    }

    Task<T> Wait() const
    {
        if constexpr (!std::is_same_v<T, std::any>)
            SetResult(T());
        return ResultAfter(WaitObject::Wait(), m_Result);
    }
    auto operator co_await() const { return Wait().operator co_await(); }

private:
    static Task<T> ResultAfter(Task<> signal, std::shared_ptr<T> result)
    {
        co_await signal;
        co_return *result;
    }

    std::shared_ptr<T> m_Result = std::make_shared<T>();
};

namespace Detail {
void PollFrameWaits();
void PollEndOfFrameWaits();

/// What the waits ask of the next step, as the frame loop plans it.
struct WaitsDue {
    /// A wait counts frames, or has a cancelled token, which it notices in the next.
    bool NextFrame = false;
    /// Some flow waits for a condition.
    bool Conditions = false;
    /// The earliest time on the real clock at which a wait for seconds ends.
    double RealTime = std::numeric_limits<double>::infinity();
};
WaitsDue PendingWaitsDue();
/// The places in the code of the waits that keep the frame loop going, for the console and the log.
std::vector<std::string> DescribePendingWaits();
} // namespace Detail

} // namespace Engine
