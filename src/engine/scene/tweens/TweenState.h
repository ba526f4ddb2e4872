#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/tweens/Tween.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine::Detail {

/// Enough numbers for anything that is tweened: one, a point, a size or a colour.
using TweenValue = std::array<double, 4>;

TweenValue Lerp(const TweenValue& from, const TweenValue& to, double progress);

/// What a Tween is a handle to.
class TweenState {
public:
    struct Callback {
        std::shared_ptr<Lifetime> OwnerLifetime;
        std::function<void()> Call;
    };
    using Callbacks = std::vector<Callback>;

    /// A new tween that the frame loop drives.
    static std::shared_ptr<TweenState> Launch(float seconds);
    /// Those of this target that are still active, oldest first.
    static std::vector<std::shared_ptr<TweenState>> Of(const SceneObject& target);

    bool IsActive() const { return !m_IsOver && !m_HasArrived && !IsOrphaned(); }
    bool IsOver() const { return m_IsOver; }

    void Advance();
    void Complete();
    void Kill();
    void Retarget(const TweenValue& to);
    /// Makes `child` a step of this sequence.
    void Adopt(double at, std::shared_ptr<TweenState> child);

    double Duration = 0;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool IsUnscaled = false;
    bool IsSequence = false;
    bool IsMove = false;
    Ease Easing = DefaultEase;
    std::optional<AnimationCurve> Curve;
    /// Where a sequence's last appended step begins.
    double JoinTime = 0;

    std::optional<SceneObject> Target;
    std::vector<std::shared_ptr<Lifetime>> Owners;

    TweenValue From{};
    TweenValue To{};
    /// Gives From when the tween starts.
    std::function<TweenValue()> Read;
    std::function<void(const TweenValue&)> Write;
    /// The value at an eased progress.
    std::function<TweenValue(const TweenValue& from, const TweenValue& to, double progress)> Shape = Lerp;

    Callbacks OnStart, OnUpdate, OnComplete, OnKill;
    std::optional<TaskCompletionSource<>> Awaited;

private:
    struct Step {
        double At;
        std::shared_ptr<TweenState> Child;
    };

    bool IsOrphaned() const;
    double Length() const { return Delay + Duration * Loops; }
    void Seek(double time);
    void Show(double time);
    void ShowLoop(long long loop, double timeInLoop);
    void Rewind();

    std::vector<Step> m_Steps;
    TweenValue m_Current{};
    double m_Time = 0;
    long long m_Loop = 0;
    bool m_IsNested = false;
    bool m_HasStarted = false;
    bool m_HasArrived = false;
    bool m_IsOver = false;
};

} // namespace Engine::Detail
