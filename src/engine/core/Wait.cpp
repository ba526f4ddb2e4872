#include "engine/core/Wait.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

/// Keeps sums of frame times from missing a deadline by a rounding error.
constexpr double TimeTolerance = 1e-6;

/// What a wait is waiting for, so that the frame loop knows when it must next be tested.
enum class WaitKind : std::uint8_t {
    Frames,
    Condition,
    /// Until `At` on the frame clock.
    FrameTime,
    /// Until `At` on the real clock.
    RealTime,
};

struct PendingWait : Detail::TaskState {
    std::function<bool()> IsDue;
    /// Waits while the condition holds, rather than until it does.
    bool IsNegated = false;
    std::source_location Where;

    void Poll(const CancellationToken& token)
    {
        if (token.IsCancellationRequested())
            return Complete(TaskStatus::Canceled);

        auto outcome = TaskStatus::Succeeded;
        std::exception_ptr error;
        try {
            if (IsDue() == IsNegated)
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

/// What a frame reads of each wait to tell whether it may be due, kept apart from the wait itself in a few bytes each:
/// a frame passes over the waits that cannot be due yet, which its drawing has pushed out of the processor's caches,
/// and so brings back fewer of their bytes.
struct WaitDue {
    /// The frame count at which waits for frames end, the time at which waits for seconds end.
    double At = 0;
    CancellationToken Token;
    long long FirstFrame = 0;
    WaitKind Kind = WaitKind::Frames;
    /// Completed, or found forgotten.
    bool IsGone = false;

    bool IsCanceled() const { return Token.IsCancellationRequested(); }

    /// `now`: the frame time, which holds still while the waits are tested.
    bool MayBeDue(long long frame, double now) const
    {
        switch (Kind) {
        case WaitKind::Frames: return static_cast<double>(frame) >= At;
        case WaitKind::Condition: return true;
        case WaitKind::FrameTime: return now >= At;
        case WaitKind::RealTime: return Time::Real() >= At;
        }
        return true;
    }
};

/// The wait, read only once it may be due, or to tell whether somebody still holds it.
struct ListedWait {
    std::weak_ptr<PendingWait> Wait;
};

class WaitList {
public:
    Task<> Add(std::shared_ptr<PendingWait> wait, CancellationToken token = {}, WaitKind kind = WaitKind::Frames,
        double at = 0, long long firstFrame = 0)
    {
        m_Due.push_back({.At = at, .Token = std::move(token), .FirstFrame = firstFrame, .Kind = kind});
        m_Listed.push_back({wait});
        // Made between frames, by a tap or a call from the window, it must not wait for whatever wakes the loop next.
        if (!Runtime::IsStepping())
            Runtime::RequestFrame();
        return Task<>(std::move(wait));
    }

    void Poll()
    {
        // Resumed flows add waits; those are first tested in the next poll.
        const auto frame = Time::FrameCount();
        const double now = Time::Now();
        m_HasEnded = false;
        for (std::size_t i = 0, count = m_Due.size(); i < count; ++i) {
            // Read afresh after each wait: a resumed flow may add to the lists and move them.
            const WaitDue& due = m_Due[i];
            if (due.IsGone || due.FirstFrame > frame)
                continue;
            if (!due.MayBeDue(frame, now) && !due.IsCanceled())
                continue;
            const auto wait = m_Listed[i].Wait.lock();
            if (!wait) {
                m_Due[i].IsGone = true;
                continue;
            }
            const CancellationToken token = due.Token;
            wait->Poll(token);
            if (wait->IsCompleted()) {
                m_Due[i].IsGone = true;
                m_Listed[i].Wait.reset();
                m_HasEnded = true;
                m_LastEnded = wait->Where;
            }
        }
        // Those that nobody holds any more are found as they come due, and at least every so many frames.
        if (frame % SweepFrames == 0) {
            for (std::size_t i = 0; i < m_Due.size(); ++i)
                m_Due[i].IsGone = m_Due[i].IsGone || m_Listed[i].Wait.expired();
        }
        EraseGone();
    }

    void AddDue(Detail::WaitsDue& due) const
    {
        // A condition begun in this frame is first tested in the next, after the rest of this frame has run.
        bool isConditionNew = false;
        const auto frame = Time::FrameCount();
        const double real = Time::Real();
        const double now = Time::Now();
        const double scale = Time::Scale();
        // Whether a wait is still held is read only where it would change the answer.
        for (std::size_t i = 0; i < m_Due.size(); ++i) {
            const WaitDue& listed = m_Due[i];
            if (listed.IsGone)
                continue;
            if (listed.IsCanceled()) {
                due.NextFrame = due.NextFrame || IsHeld(i);
                continue;
            }
            switch (listed.Kind) {
            case WaitKind::Frames: due.NextFrame = due.NextFrame || IsHeld(i); break;
            case WaitKind::Condition:
                if (const bool isNew = listed.FirstFrame > frame;
                    (!due.Conditions || (isNew && !isConditionNew)) && IsHeld(i)) {
                    due.Conditions = true;
                    isConditionNew |= isNew;
                }
                break;
            case WaitKind::FrameTime:
                if (scale > 0) {
                    const double at = real + (listed.At - now) / scale;
                    if (at < due.RealTime && IsHeld(i))
                        due.RealTime = at;
                }
                break;
            case WaitKind::RealTime:
                if (listed.At < due.RealTime && IsHeld(i))
                    due.RealTime = listed.At;
                break;
            }
        }
        due.NextFrame |= isConditionNew;
    }

    void Describe(std::vector<std::string>& lines) const
    {
        static constexpr std::string_view Kinds[] = {"frames", "condition", "seconds", "real seconds"};
        for (std::size_t i = 0; i < m_Due.size(); ++i) {
            if (const auto wait = m_Listed[i].Wait.lock(); wait && !m_Due[i].IsGone)
                lines.push_back(Place(wait->Where) + " " + std::string(Kinds[static_cast<int>(m_Due[i].Kind)]));
        }
        if (m_HasEnded)
            lines.push_back(Place(m_LastEnded) + " ended in the last frame");
    }

private:
    static constexpr long long SweepFrames = 64;

    static std::string Place(const std::source_location& where)
    {
        const std::string_view file = where.file_name();
        const auto source = file.find("src/");
        return Format("{0}:{1}", source == std::string_view::npos ? file : file.substr(source), where.line());
    }

    bool IsHeld(std::size_t index) const { return !m_Due[index].IsGone && !m_Listed[index].Wait.expired(); }

    /// Keeps the waits in the order they were made, as both lists hold them.
    void EraseGone()
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Due.size(); ++i) {
            if (m_Due[i].IsGone)
                continue;
            if (kept != i) {
                m_Due[kept] = std::move(m_Due[i]);
                m_Listed[kept] = std::move(m_Listed[i]);
            }
            ++kept;
        }
        m_Due.resize(kept);
        m_Listed.erase(m_Listed.begin() + static_cast<std::ptrdiff_t>(kept), m_Listed.end());
    }

    std::vector<WaitDue> m_Due;
    std::vector<ListedWait> m_Listed;
    bool m_HasEnded = false;
    std::source_location m_LastEnded;
};

struct WaitLists {
    WaitList Frame;
    WaitList EndOfFrame;
};

Task<> FromNextFrame(std::function<bool()> isDue, CancellationToken token, WaitKind kind, double at = 0,
    std::source_location where = std::source_location::current(), bool isNegated = false)
{
    const auto wait = std::make_shared<PendingWait>();
    wait->IsDue = std::move(isDue);
    wait->IsNegated = isNegated;
    wait->Where = where;
    return Static<WaitLists>().Frame.Add(wait, std::move(token), kind, at, Time::FrameCount() + 1);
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

Detail::WaitsDue Detail::PendingWaitsDue()
{
    WaitsDue due;
    Static<WaitLists>().Frame.AddDue(due);
    Static<WaitLists>().EndOfFrame.AddDue(due);
    return due;
}

std::vector<std::string> Detail::DescribePendingWaits()
{
    std::vector<std::string> lines;
    Static<WaitLists>().Frame.Describe(lines);
    Static<WaitLists>().EndOfFrame.Describe(lines);
    return lines;
}

Task<> Wait::NextFrame(CancellationToken token, std::source_location where)
{
    return Frames(1, std::move(token), where);
}

Task<> Wait::Frames(int count, CancellationToken token, std::source_location where)
{
    const long long due = Time::FrameCount() + count;
    return FromNextFrame([due] { return Time::FrameCount() >= due; }, std::move(token), WaitKind::Frames,
        static_cast<double>(due), where);
}

Task<> Wait::EndOfFrame()
{
    const auto wait = std::make_shared<PendingWait>();
    wait->IsDue = [] { return true; };
    return Static<WaitLists>().EndOfFrame.Add(wait);
}

namespace {

Task<> UntilFrameTime(double due, CancellationToken token, std::source_location where)
{
    return FromNextFrame([due] { return Time::Now() >= due; }, std::move(token), WaitKind::FrameTime, due, where);
}

} // namespace

Task<> Wait::Seconds(double seconds, CancellationToken token, std::source_location where)
{
    return UntilFrameTime(Time::Now() + seconds - TimeTolerance, std::move(token), where);
}

Task<> Wait::RealSeconds(double seconds, CancellationToken token, std::source_location where)
{
    const double due = Time::Real() + seconds - TimeTolerance;
    return FromNextFrame([due] { return Time::Real() >= due; }, std::move(token), WaitKind::RealTime, due, where);
}

Task<> Wait::NextWholeSecond(CancellationToken token, std::source_location where)
{
    return UntilFrameTime(std::floor(Time::Now()) + 1 - TimeTolerance, std::move(token), where);
}

Task<> Wait::Until(std::function<bool()> condition, CancellationToken token, std::source_location where)
{
    if (!token.IsCancellationRequested() && condition())
        return {};
    return FromNextFrame(std::move(condition), std::move(token), WaitKind::Condition, 0, where);
}

Task<> Wait::While(std::function<bool()> condition, CancellationToken token, std::source_location where)
{
    // Tested as it is given, not through a condition of its own that calls it.
    if (!token.IsCancellationRequested() && !condition())
        return {};
    return FromNextFrame(std::move(condition), std::move(token), WaitKind::Condition, 0, where, true);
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
