#pragma once

#include "engine/core/Task.h"
#include "engine/scene/tweens/Ease.h"

#include <cmath>
#include <functional>
#include <memory>

class QPointF;

namespace Engine {

namespace Detail {
class TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a running change of a value. A tween starts by itself and ends when its time is up, when it is killed
/// or when its target or owner dies. Dropping the handle does not stop it, and every operation on an empty or
/// finished one does nothing.
///
///     m_Move.Kill();
///     m_Move = Tweens::Move(tile, slot, 0.3f).SetEase(Ease::InCubic).OnComplete(this, [this] { Land(); });
///     co_await m_Move;
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : m_State(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    /// The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    /// A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Kills the tween when this owner dies, too.
    Tween SetOwner(const Owner* owner) const;

    // A callback is skipped once its owner has died, and an error in it is logged.
    Tween OnStart(const Owner* owner, std::function<void()> callback) const;
    Tween OnUpdate(const Owner* owner, std::function<void()> callback) const;
    Tween OnComplete(const Owner* owner, std::function<void()> callback) const;
    /// Runs however the tween ends, after any OnComplete.
    Tween OnKill(const Owner* owner, std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops where it is, without OnComplete.
    void Kill() const;
    /// Jumps to the end at once, callbacks included.
    void Complete() const;

    /// Starts again from the present value towards a new one, with the full duration.
    void ChangeEndValue(double value) const;
    void ChangeEndValue(const QPointF& value) const;

    /// Succeeds when the tween has completed or been killed. Awaiters resume on the frame loop, never inside Kill or
    /// Complete.
    Task<> AsTask() const;
    operator Task<>() const { return AsTask(); }
    auto operator co_await() const { return AsTask().operator co_await(); }

protected:
    friend class TweenSequence;

    std::shared_ptr<Detail::TweenState> m_State;
};

/// Tweens on one time line. Set a tween's delay and loops before adding it.
///
///     co_await Tweens::Sequence(this).Append(Tweens::Scale(star, 1.3, 0.2f)).Join(Tweens::Fade(glow, 1, 0.2f))
///         .AppendInterval(0.5f).Append(Tweens::Scale(star, 0, 0.2f));
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    TweenSequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    /// The callbacks belong to the sequence's owner.
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

namespace Detail {
Tween TweenNumber(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set);
}

/// The tweens that need no scene. Those of scene objects are in Tweens.h.
namespace Tweens {

/// Gives the tweens their place in the frame now. Without it they take one when the first is started.
void Init();

/// Hands `set` the values from `from` to `to`; whole numbers are rounded. Dies with the owner.
template <class From, class To, class Set>
Tween Value(const Owner* owner, From from, To to, float seconds, Set set)
{
    using T = std::common_type_t<From, To>;
    return Detail::TweenNumber(
        owner, static_cast<double>(from), static_cast<double>(to), seconds, [set = std::move(set)](double value) {
            set(static_cast<T>(std::is_integral_v<T> ? std::round(value) : value));
        });
}

/// A wait that can be cut short with Kill or Complete.
Tween Delay(const Owner* owner, float seconds);

TweenSequence Sequence(const Owner* owner);

} // namespace Tweens
} // namespace Engine
