/*
 * Turns calls on a handle into changes of the shared TweenState, which the runner advances frame
 * by frame. The setters are const because they change that state and not the handle, and they
 * return a handle to the same state so that calls can be chained. Steps of a sequence are launched
 * like free tweens and then adopted at a start time, which Append takes from the sequence's
 * present length.
 */
#include "engine/scene/tweens/Tween.h"

#include "engine/scene/tweens/TweenState.h"

#include <QPointF>

namespace Engine {

using Detail::TweenState;

Tween Tween::SetEase(Ease ease) const
{
    if (IsActive())
        m_State->Easing = ease;
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const
{
    if (IsActive())
        m_State->Curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (IsActive())
        m_State->Delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (!IsActive())
        return *this;
    if (m_State->IsSequence && type != LoopType::Restart)
        throw NotSupportedException("A sequence can only loop by restarting");
    // A count of 0 becomes 1, and a negative one such as -3 becomes Forever.
    m_State->Loops = count < 0 ? Forever : std::max(count, 1);
    m_State->Looping = type;
    return *this;
}

Tween Tween::SetUnscaled() const
{
    if (IsActive())
        m_State->IsUnscaled = true;
    return *this;
}

Tween Tween::SetOwner(const Owner* owner) const
{
    // Owners add up, and the end of a single one is enough to end the tween.
    if (IsActive())
        m_State->Owners.push_back(owner->GetLifetime());
    return *this;
}

Tween Tween::OnStart(const Owner* owner, std::function<void()> callback) const
{
    if (IsActive())
        m_State->OnStart.push_back({owner->GetLifetime(), std::move(callback)});
    return *this;
}

Tween Tween::OnUpdate(const Owner* owner, std::function<void()> callback) const
{
    if (IsActive())
        m_State->OnUpdate.push_back({owner->GetLifetime(), std::move(callback)});
    return *this;
}

Tween Tween::OnComplete(const Owner* owner, std::function<void()> callback) const
{
    if (IsActive())
        m_State->OnComplete.push_back({owner->GetLifetime(), std::move(callback)});
    return *this;
}

Tween Tween::OnKill(const Owner* owner, std::function<void()> callback) const
{
    if (IsActive())
        m_State->OnKill.push_back({owner->GetLifetime(), std::move(callback)});
    return *this;
}

bool Tween::IsActive() const
{
    return m_State && m_State->IsActive();
}

void Tween::Kill() const
{
    // There is no IsActive check here, so a tween whose target or owner has died still gets its
    // OnKill callbacks. A second Kill returns early in the state.
    if (m_State)
        m_State->Kill();
}

void Tween::Complete() const
{
    if (IsActive())
        m_State->Complete();
}

void Tween::ChangeEndValue(double value) const
{
    if (IsActive())
        m_State->Retarget({value});
}

void Tween::ChangeEndValue(const QPointF& value) const
{
    if (IsActive())
        m_State->Retarget({value.x(), value.y()});
}

Task<> Tween::AsTask() const
{
    if (!IsActive())
        return {};
    // Made at the first request and shared by later ones. The runner completes it after the tween
    // has ended.
    if (!m_State->Awaited)
        m_State->Awaited.emplace();
    return m_State->Awaited->GetTask();
}

TweenSequence TweenSequence::Append(const Tween& tween) const
{
    // With a 0.2 s step and a 0.5 s step both at 0, Duration is 0.5, so this step and those joined
    // to it begin at 0.5.
    if (IsActive())
        m_State->JoinTime = m_State->Duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const
{
    // The runner already holds the tween, which would otherwise play on its own without its
    // sequence.
    if (!IsActive())
        tween.Kill();
    else if (tween.IsActive())
        m_State->Adopt(m_State->JoinTime, tween.m_State);
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const
{
    if (!IsActive())
        tween.Kill();
    else if (tween.IsActive())
        m_State->Adopt(std::max(atSeconds, 0.0f), tween.m_State);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const
{
    return Append(Tween(TweenState::Launch(seconds)));
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const
{
    if (!IsActive())
        return *this;
    const auto step = TweenState::Launch(0);
    // The step has no length, so it completes as soon as the sequence reaches it. Tweens::Sequence
    // stores its owner first, so front() is still that one after SetOwner adds others.
    step->OnComplete.push_back({m_State->Owners.front(), std::move(callback)});
    return Append(Tween(step));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    if (!IsActive())
        return *this;
    const auto step = TweenState::Launch(0);
    step->OnComplete.push_back({m_State->Owners.front(), std::move(callback)});
    return Insert(atSeconds, Tween(step));
}

Tween Detail::TweenNumber(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set)
{
    const auto tween = TweenState::Launch(seconds);
    // Without a Read function this start value stays as given, and a later ChangeEndValue goes on
    // from the value last written.
    tween->From = {from};
    tween->To = {to};
    tween->Write = [set = std::move(set)](const TweenValue& value) { set(value[0]); };
    return Tween(tween).SetOwner(owner);
}

Tween Tweens::Delay(const Owner* owner, float seconds)
{
    return Tween(TweenState::Launch(seconds)).SetOwner(owner);
}

TweenSequence Tweens::Sequence(const Owner* owner)
{
    // The length starts at 0 and grows as steps are adopted.
    const auto sequence = TweenState::Launch(0);
    sequence->IsSequence = true;
    sequence->Owners.push_back(owner->GetLifetime());
    return TweenSequence(sequence);
}

} // namespace Engine
