/*
 * Builds tweens for scene objects by giving a TweenState a function that reads the start value and
 * one that writes the present value. Moves and sizes are written through SceneObject, named
 * properties through Qt's meta-object system, and punches and shakes through the item's Pose,
 * which leaves its place and scale alone. The functions for a whole object look up its active
 * tweens in the runner's list, so callers need not keep handles for them.
 */
#include "engine/scene/tweens/Tweens.h"

#include "engine/scene/Component.h"
#include "engine/scene/tweens/BezierPath.h"
#include "engine/scene/tweens/Pose.h"
#include "engine/scene/tweens/TweenState.h"

#include <QMetaProperty>
#include <QQuickItem>

#include <numbers>

namespace Engine::Tweens {
namespace {

using Detail::TweenState;
using Detail::TweenValue;
using State = std::shared_ptr<TweenState>;
using std::numbers::pi;

// The two numbers left over stay 0.
TweenValue Pack(QPointF point)
{
    return {point.x(), point.y()};
}

TweenValue Pack(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QPointF PointOf(const TweenValue& value)
{
    return {value[0], value[1]};
}

QColor ColorOf(const TweenValue& value)
{
    // An easing curve may overshoot, and a channel of 1.05 is cut to 1 here.
    const auto channel = [&](std::size_t index) { return static_cast<float>(std::clamp(value[index], 0.0, 1.0)); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

/// `read` and `write` only run while the target exists; without one the tween is never active.
State Launch(const SceneObject& target, TweenValue to, float seconds, std::function<TweenValue()> read,
    std::function<void(const TweenValue&)> write)
{
    const State tween = TweenState::Launch(seconds);
    tween->Target = target;
    tween->To = to;
    tween->Read = std::move(read);
    tween->Write = std::move(write);
    return tween;
}

State LaunchWorldMove(const SceneObject& target, QPointF to, float seconds)
{
    return Launch(
        target, Pack(to), seconds, [target] { return Pack(target.WorldPosition()); },
        [target](const TweenValue& value) { target.SetWorldPosition(PointOf(value)); });
}

QMetaProperty PropertyOf(const SceneObject& target, const char* name)
{
    // An unknown name gives index -1 and with it an invalid property, which is not writable, so
    // one check covers missing and read-only properties.
    const QMetaObject& type = *target->metaObject();
    const QMetaProperty property = type.property(type.indexOfProperty(name));
    if (!property.isWritable())
        throw ArgumentException(Format("{0} has no property \"{1}\" to tween", target.Path(), name));
    return property;
}

/// Calls `show` with the time from 0 to 1, and with 1 however it ends.
Tween Wobble(const SceneObject& target, float seconds, std::function<void(Pose&, double time)> show)
{
    // The item is checked here because the OnKill call below can come after the target has gone.
    const auto write = [target, show = std::move(show)](const TweenValue& time) {
        if (target.Item())
            show(Pose::Of(*target.Item()), time[0]);
    };
    // With no reader, From stays 0 and To is 1, so the value written is the time itself.
    const State tween = Launch(target, {1}, seconds, nullptr, write);
    // This lifetime is shared with no owner, so the death of one does not skip the callback. Time
    // 1 brings the swing to 0 and the Pose back to rest after an early kill.
    tween->OnKill.push_back({std::make_shared<Detail::Lifetime>(), [write] { write({1}); }});
    return Tween(tween).SetEase(Ease::Linear);
}

/// Swings about 0, first up to about 1, and dies down.
double Swing(double time, double swings)
{
    // The first peak comes at time 0.5 / swings, when the fading has already taken off that much.
    // With 2 swings that is time 0.25, where the sine is 1 and 0.75 / 0.75 gives 1. The lower
    // bound of 1 keeps the divisor at 0.5 or more.
    const double firstPeak = 1 - 0.5 / std::max(swings, 1.0);
    return std::sin(time * swings * pi) * (1 - time) / firstPeak;
}

} // namespace

Target::Target(const Component* component) : SceneObject(component ? component->Object() : SceneObject())
{
}

Tween Move(const Target& target, QPointF to, float seconds)
{
    const State tween = Launch(
        target, Pack(to), seconds, [target] { return Pack(target.Position()); },
        [target](const TweenValue& value) { target.SetPosition(PointOf(value)); });
    // DestinationOf looks for this mark. The other moves don't set it, so it does not report them.
    tween->IsMove = true;
    return Tween(tween);
}

Tween MoveX(const Target& target, double to, float seconds)
{
    return Property(target, "x", to, seconds);
}

Tween MoveY(const Target& target, double to, float seconds)
{
    return Property(target, "y", to, seconds);
}

Tween MoveWorld(const Target& target, QPointF to, float seconds)
{
    return Tween(LaunchWorldMove(target, to, seconds));
}

Tween JumpWorld(const Target& target, QPointF to, double height, float seconds, int hops)
{
    const State tween = LaunchWorldMove(target, to, seconds);
    tween->Shape = [height, hops](const TweenValue& start, const TweenValue& end, double progress) {
        // The fraction of the present hop, from 0 at take-off to just under 1 before landing.
        const double hop = progress * hops - std::floor(progress * hops);
        TweenValue point = Detail::Lerp(start, end, progress);
        // A parabola that is 0 at both ends of a hop and `height` in the middle: with 2 hops and a
        // height of 40, progress 0.25 gives hop 0.5 and a lift of 40. It is subtracted because y
        // grows downwards in Qt Quick.
        point[1] -= 4 * height * hop * (1 - hop);
        return point;
    };
    // The default curve would make the first hops quicker than the last.
    return Tween(tween).SetEase(Ease::Linear);
}

Tween Path(const Target& target, Ref<BezierPath> path, float seconds)
{
    if (!path)
        return {};
    const auto write = [target, path](
                           const TweenValue& progress) { target.SetWorldPosition(path->PointAt(progress[0])); };
    // The writer uses the path in every frame, so the tween must end with the path as well as with
    // the target.
    return Tween(Launch(target, {1}, seconds, nullptr, write)).SetOwner(path.Get());
}

Tween Scale(const Target& target, double to, float seconds)
{
    return Property(target, "scale", to, seconds);
}

Tween Resize(const Target& target, QSizeF to, float seconds)
{
    return Tween(Launch(
        target, {to.width(), to.height()}, seconds, [target] { return TweenValue{target->width(), target->height()}; },
        [target](const TweenValue& value) { target.SetSize({value[0], value[1]}); }));
}

Tween Rotate(const Target& target, double toDegrees, float seconds)
{
    return Property(target, "rotation", toDegrees, seconds);
}

Tween Fade(const Target& target, double toOpacity, float seconds)
{
    return Property(target, "opacity", toOpacity, seconds);
}

Tween Color(const Target& target, QColor to, float seconds)
{
    // PropertyOf reads the target's meta-object, so a target without an item has to leave first.
    if (!target.Item())
        return {};
    const QMetaProperty property = PropertyOf(target, "color");
    return Tween(Launch(
        target, Pack(to), seconds, [target, property] { return Pack(property.read(target.Item()).value<QColor>()); },
        [target, property](const TweenValue& value) { property.write(target.Item(), ColorOf(value)); }));
}

Tween Property(const Target& target, const char* name, double to, float seconds)
{
    if (!target.Item())
        return {};
    // Looked up once, so a wrong name throws at this call and not during a frame, and the frames
    // need no search by name.
    const QMetaProperty property = PropertyOf(target, name);
    return Tween(Launch(
        target, {to}, seconds, [target, property] { return TweenValue{property.read(target.Item()).toDouble()}; },
        [target, property](const TweenValue& value) { property.write(target.Item(), value[0]); }));
}

Tween PunchScale(const Target& target, double amount, float seconds, int swings)
{
    return Wobble(target, seconds, [amount, swings](Pose& pose, double time) {
        // With an amount of 0.2 and 2 swings, the stretch peaks at 1.2, dips to about 0.93 at time
        // 0.75 and ends at 1.
        const double stretch = 1 + amount * Swing(time, swings);
        pose.SetStretch(stretch, stretch);
    });
}

Tween Punch(const Target& target, QPointF amount, float seconds, int swings)
{
    return Wobble(
        target, seconds, [amount, swings](Pose& pose, double time) { pose.SetShift(amount * Swing(time, swings)); });
}

Tween Shake(const Target& target, double distance, float seconds, int swings)
{
    // Two swings out of step look random enough.
    return Wobble(target, seconds, [distance, swings](Pose& pose, double time) {
        // The vertical part is weaker and has 1.37 times as many swings, about 11 for 8, so the
        // item does not just move along one line. Both parts reach 0 at time 1.
        pose.SetShift(QPointF(Swing(time, swings), 0.6 * Swing(time, swings * 1.37)) * distance);
    });
}

void Kill(const Target& target)
{
    // Of returns its own list of shared pointers, so callbacks may start or end tweens during this
    // loop.
    for (const State& tween : TweenState::Of(target))
        tween->Kill();
}

void Complete(const Target& target)
{
    // Goes through a handle for its IsActive check, since the callbacks of one tween may already
    // have ended the next.
    for (const State& tween : TweenState::Of(target))
        Tween(tween).Complete();
}

bool IsTweening(const Target& target)
{
    return !TweenState::Of(target).empty();
}

std::optional<QPointF> DestinationOf(const Target& target)
{
    std::optional<QPointF> destination;
    for (const State& tween : TweenState::Of(target)) {
        // The list runs from oldest to newest, so the newest Move wins. One that still waits for
        // its delay or its turn in a sequence counts too.
        if (tween->IsMove)
            destination = PointOf(tween->To);
    }
    return destination;
}

} // namespace Engine::Tweens
