/*
 * Advances the tweens once per frame. Advance adds up the time, Seek checks that the tween may
 * play, Show runs the callbacks and finds the loop, and ShowLoop writes a value or passes the time
 * on to a sequence's steps. Steps stay in the runner's list, but only their sequence moves them.
 * Finished tweens are removed after the pass, and awaiters are completed after that.
 */
#include "engine/scene/tweens/TweenState.h"

#include "engine/core/Log.h"
#include "engine/core/RunLogged.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

/// Keeps sums of frame times from missing the end by a rounding error.
constexpr double TimeTolerance = 1e-5;

class TweenRunner : public Owner {
public:
    TweenRunner() { Runtime::Current().OnLateUpdate.Subscribe(this, &TweenRunner::Update); }

    std::vector<std::shared_ptr<TweenState>> Tweens;

private:
    void Update()
    {
        // Tweens that callbacks start are first advanced in the next frame.
        for (std::size_t i = 0, count = Tweens.size(); i < count; ++i)
            Tweens[i]->Advance();

        // The sources are taken out first, so whatever SetResult sets off finds the list already
        // settled.
        std::vector<TaskCompletionSource<>> awaited;
        std::erase_if(Tweens, [&](const auto& tween) {
            // A step that has arrived is no longer active but not yet over, so its awaiters are
            // served while it stays in the list for a further loop.
            if (tween->Awaited && !tween->IsActive())
                awaited.push_back(*std::exchange(tween->Awaited, std::nullopt));
            return tween->IsOver();
        });
        for (const auto& source : awaited)
            source.SetResult();
        if (!Tweens.empty())
            Runtime::RequestFrame();
    }
};

/// Takes a copy: a callback may add others.
void Run(TweenState::Callbacks callbacks)
{
    for (const auto& [lifetime, call] : callbacks) {
        // Checked before each call, since an earlier callback may have ended this one's owner.
        if (lifetime->Ended)
            continue;
        const Pin pin(lifetime);
        RunLogged(call);
    }
}

} // namespace

TweenValue Lerp(const TweenValue& from, const TweenValue& to, double progress)
{
    TweenValue value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = std::lerp(from[i], to[i], progress);
    return value;
}

std::shared_ptr<TweenState> TweenState::Launch(float seconds)
{
    auto tween = std::make_shared<TweenState>();
    tween->Duration = seconds > 0 ? seconds : 0;
    Static<TweenRunner>().Tweens.push_back(tween);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenState::Of(const SceneObject& target)
{
    std::vector<std::shared_ptr<TweenState>> found;
    if (!target.Item())
        return found;
    for (const auto& tween : Static<TweenRunner>().Tweens) {
        if (tween->Target && tween->Target->Item() == target.Item() && tween->IsActive())
            found.push_back(tween);
    }
    return found;
}

void TweenState::Advance()
{
    if (m_IsNested || m_IsOver)
        return;
    m_Time += IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    Seek(m_Time);
}

void TweenState::Complete()
{
    // An endless tween has no end to seek, so the current loop becomes its last: with m_Loop at 2,
    // Loops becomes 3.
    if (Loops == Tween::Forever)
        Loops = static_cast<int>(m_Loop) + 1;
    Seek(Length());
    // A free tween that arrived is already over by now. A step is not, because Show leaves it in
    // place for its sequence.
    Kill();
}

void TweenState::Kill()
{
    // Set before any callback runs, so a Kill from inside one returns here.
    if (std::exchange(m_IsOver, true))
        return;
    for (std::size_t i = 0; i < m_Steps.size(); ++i)
        m_Steps[i].Child->Kill();
    OnStart.clear();
    OnUpdate.clear();
    OnComplete.clear();
    Run(std::exchange(OnKill, {}));
}

void TweenState::Retarget(const TweenValue& to)
{
    if (m_IsNested || IsSequence)
        throw InvalidOperationException("The end value of a sequence or of its steps can't change");
    To = to;
    if (!m_HasStarted)
        return;
    From = Read ? Read() : m_Current;
    // Skips the delay, which has already been waited out.
    m_Time = Delay;
    m_Loop = 0;
}

void TweenState::Adopt(double at, std::shared_ptr<TweenState> child)
{
    // An endless child has no usable length: with Loops at -1, Length() would give Delay -
    // Duration.
    if (child->m_IsNested || child->Loops == Tween::Forever || child.get() == this)
        throw ArgumentException("A sequence takes only tweens that end and belong to no other");
    child->m_IsNested = true;
    Duration = std::max(Duration, at + child->Length());
    // Keeps the steps sorted by start time, and those with equal times in the order they were
    // added.
    const auto later = std::ranges::upper_bound(m_Steps, at, {}, &Step::At);
    m_Steps.insert(later, {at, std::move(child)});
}

bool TweenState::IsOrphaned() const
{
    return (Target && !Target->Item()) || std::ranges::any_of(Owners, [](const auto& owner) { return owner->Ended; });
}

void TweenState::Seek(double time)
{
    if (m_IsOver || m_HasArrived)
        return;
    if (IsOrphaned())
        return Kill();
    // Also covers steps whose turn has not come, as their sequence passes them a negative time.
    if (time < Delay - TimeTolerance)
        return;

    try {
        Show(time);
    } catch (...) {
        // Ending the tween here keeps a failing writer from throwing again in every frame.
        LogUnhandled(std::current_exception());
        Kill();
    }
}

void TweenState::Show(double time)
{
    // Any callback may end this tween, so each stage asks again.
    if (!std::exchange(m_HasStarted, true)) {
        // Rewind leaves m_HasStarted set, so a step in a looping sequence runs OnStart and reads
        // its start value only the first time.
        Run(OnStart);
        if (Read && IsActive())
            From = Read();
    }
    if (!IsActive())
        return;

    const bool isAtEnd = Loops != Tween::Forever && time >= Length() - TimeTolerance;
    const double played = std::max(time - Delay, 0.0);
    // The end needs its own case: two loops of 0.5 s at 1.0 s would otherwise give loop 2 at time
    // 0, the start of a third.
    if (isAtEnd)
        ShowLoop(Loops - 1, Duration);
    else if (Duration > 0)
        ShowLoop(static_cast<long long>(played / Duration), std::fmod(played, Duration));
    if (!OnUpdate.empty() && IsActive())
        Run(OnUpdate);

    if (isAtEnd && IsActive()) {
        m_HasArrived = true;
        Run(OnComplete);
        // A step stays, since its sequence may loop.
        if (!m_IsNested)
            Kill();
    }
}

void TweenState::ShowLoop(long long loop, double timeInLoop)
{
    if (IsSequence) {
        const auto seekSteps = [this](double time) {
            for (std::size_t i = 0; i < m_Steps.size() && IsActive(); ++i)
                m_Steps[i].Child->Seek(time - m_Steps[i].At);
        };
        // An endless sequence does not replay all that it missed during a long frame.
        if (Loops == Tween::Forever)
            m_Loop = std::max(m_Loop, loop - 1);
        // Each loop that was passed is played to its end before the rewind, so its remaining steps
        // still write their last values and run their callbacks.
        while (m_Loop < loop && IsActive()) {
            seekSteps(Duration);
            // Rewind sets m_Loop back to 0, so the count is kept aside.
            const auto next = m_Loop + 1;
            Rewind();
            m_Loop = next;
        }
        return seekSteps(timeInLoop);
    }

    m_Loop = loop;
    if (!Write)
        return;
    double time = Duration > 0 ? timeInLoop / Duration : 1;
    // Odd loops run backwards, so a Yoyo with two loops ends where it began.
    if (Looping == LoopType::Yoyo && loop % 2 == 1)
        time = 1 - time;
    m_Current = Shape(From, To, Curve ? Curve->Evaluate(static_cast<float>(time)) : Evaluate(Easing, time));
    const Pin pin(Owners.empty() ? nullptr : Owners.front());
    Write(m_Current);
}

void TweenState::Rewind()
{
    if (m_IsOver || !m_HasStarted || IsOrphaned())
        return;
    m_HasArrived = false;
    m_Loop = 0;
    // Last step first, so that the earliest one has the final say on a shared value. After 1 to
    // 1.3 and 1.3 to 1, the rewind writes 1.3 and then 1.
    for (std::size_t i = m_Steps.size(); i-- > 0;)
        m_Steps[i].Child->Rewind();
    if (Write)
        Write(Shape(From, To, 0));
}

} // namespace Engine::Detail

void Engine::Tweens::Init()
{
    // Creating the runner is enough, as its constructor subscribes to the late update.
    Static<Detail::TweenRunner>();
}
