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

    // What every frame reads of a tween that plays comes first, together: a frame after a rest of the loop finds
    // little of it in the processor's caches, and brings back fewer lines of it so. What a tween reads as it starts,
    // ends or changes follows.
    double Duration = 0;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = DefaultEase;
    bool IsUnscaled = false;
    bool IsSequence = false;
    bool IsMove = false;

private:
    bool m_IsNested = false;
    bool m_HasStarted = false;
    bool m_HasArrived = false;
    bool m_IsOver = false;
    long long m_Loop = 0;
    double m_Time = 0;

public:
    std::optional<SceneObject> Target;
    std::vector<std::shared_ptr<Lifetime>> Owners;
    std::function<void(const TweenValue&)> Write;
    /// The value at an eased progress.
    std::function<TweenValue(const TweenValue& from, const TweenValue& to, double progress)> Shape = Lerp;
    TweenValue From{};
    TweenValue To{};

private:
    TweenValue m_Current{};

public:
    Callbacks OnUpdate;
    std::optional<TaskCompletionSource<>> Awaited;
    std::optional<AnimationCurve> Curve;

    /// Where a sequence's last appended step begins.
    double JoinTime = 0;
    /// Gives From when the tween starts.
    std::function<TweenValue()> Read;
    Callbacks OnStart, OnComplete, OnKill;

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
};

} // namespace Engine::Detail
