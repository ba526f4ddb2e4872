#include "engine/core/Wait.h"

#include "engine/core/Runtime.h"

#include <cmath>

namespace Engine {
namespace {

/// Keeps sums of frame times from missing a deadline by a rounding error.
constexpr double TimeTolerance = 1e-6;

struct PendingWait : Detail::TaskState {
    std::function<bool()> IsDue;
    CancellationToken Token;
    long long FirstFrame = 0;

    void Poll()
    {
        if (Token.IsCancellationRequested())
            return Complete(TaskStatus::Canceled);

        auto outcome = TaskStatus::Succeeded;
        std::exception_ptr error;
        try {
            if (!IsDue())
                return;
        } catch (const OperationCanceled&) {
            outcome = TaskStatus::Canceled;
        } catch (...) {
            outcome = TaskStatus::Faulted;
            error = std::current_exception();
        }
        Complete(outcome, std::move(error));
    }
};

class WaitList {
public:
    Task<> Add(std::function<bool()> isDue, CancellationToken token, long long firstFrame)
    {
        const auto wait = std::make_shared<PendingWait>();
        wait->IsDue = std::move(isDue);
        wait->Token = std::move(token);
        wait->FirstFrame = firstFrame;
        m_Waits.push_back(wait);
        return Task<>(wait);
    }

    void Poll()
    {
        // Resumed flows add waits; those are first tested in the next poll.
        const auto frame = Time::FrameCount();
        for (std::size_t i = 0, count = m_Waits.size(); i < count; ++i) {
            const auto wait = m_Waits[i].lock();
            if (!wait || wait->FirstFrame > frame)
                continue;
            wait->Poll();
            if (wait->IsCompleted())
                m_Waits[i].reset();
        }
        std::erase_if(m_Waits, [](const auto& wait) { return wait.expired(); });
    }

private:
    std::vector<std::weak_ptr<PendingWait>> m_Waits;
};

struct WaitLists {
    WaitList Frame;
    WaitList EndOfFrame;
};

Task<> FromNextFrame(std::function<bool()> isDue, CancellationToken token)
{
    return Static<WaitLists>().Frame.Add(std::move(isDue), std::move(token), Time::FrameCount() + 1);
}

} // namespace

void Detail::PollFrameWaits()
{
    Static<WaitLists>().Frame.Poll();
}

void Detail::PollEndOfFrameWaits()
{
    Static<WaitLists>().EndOfFrame.Poll();
}

Task<> Wait::NextFrame(CancellationToken token)
{
    return Frames(1, std::move(token));
}

Task<> Wait::Frames(int count, CancellationToken token)
{
    return FromNextFrame([due = Time::FrameCount() + count] { return Time::FrameCount() >= due; }, std::move(token));
}

Task<> Wait::EndOfFrame()
{
    return Static<WaitLists>().EndOfFrame.Add([] { return true; }, {}, 0);
}

Task<> Wait::Seconds(double seconds, CancellationToken token)
{
    return FromNextFrame(
        [due = Time::Now() + seconds - TimeTolerance] { return Time::Now() >= due; }, std::move(token));
}

Task<> Wait::RealSeconds(double seconds, CancellationToken token)
{
    return FromNextFrame(
        [due = Time::Real() + seconds - TimeTolerance] { return Time::Real() >= due; }, std::move(token));
}

Task<> Wait::NextWholeSecond(CancellationToken token)
{
    return FromNextFrame(
        [due = std::floor(Time::Now()) + 1 - TimeTolerance] { return Time::Now() >= due; }, std::move(token));
}

Task<> Wait::Until(std::function<bool()> condition, CancellationToken token)
{
    if (!token.IsCancellationRequested() && condition())
        return {};
    return FromNextFrame(std::move(condition), std::move(token));
}

Task<> Wait::While(std::function<bool()> condition, CancellationToken token)
{
    return Until([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> AsyncUtils::WaitUntil(std::function<bool()> predicate, int sleepMilliseconds)
{
    return Wait::Until(
        [predicate = std::move(predicate), pause = sleepMilliseconds / 1000.0, due = Time::Real()]() mutable {
            if (Time::Real() < due)
                return false;
            due = Time::Real() + pause - TimeTolerance;
            return predicate();
        });
}

Task<bool> AwaitersUtils::TaskWithTimeout(Task<> mainTask, float timeoutSeconds)
{
    // Not a flow: that would outlive its awaiter, and keep a condition tested whose object has gone.
    const Task<> race = timeoutSeconds < 0 ? mainTask : Task<>(WhenAny(mainTask, Wait(timeoutSeconds)));
    const auto inTime = std::make_shared<Detail::ResultState<bool>>();
    inTime->Inputs = {race.State(), mainTask.State()};
    race.State()->OnCompleted([weakInTime = std::weak_ptr(inTime)] {
        if (const auto inTime = weakInTime.lock()) {
            const auto race = inTime->Inputs.front();
            inTime->Value = inTime->Inputs.back()->IsCompleted();
            inTime->Complete(race->Status(), race->Observe());
        }
    });
    return Task<bool>(inTime);
}

Task<> WaitObject::Wait() const
{
    return Wait::While([self = *this] { return self.IsWaiting(); });
}

} // namespace Engine
