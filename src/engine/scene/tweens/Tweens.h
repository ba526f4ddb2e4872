#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/tweens/Tween.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace Engine {

class BezierPath;
class Component;

/// Tweens of scene objects. Each goes from the value it finds when it starts and dies with its object; for an object
/// that is gone already, it is empty.
namespace Tweens {

/// A scene object, an item such as a label, or a component, which stands for its object.
struct Target : SceneObject {
    Target(const SceneObject& object) : SceneObject(object) {}
    Target(QQuickItem* item) : SceneObject(item) {}
    Target(const Component* component);
    template <class T>
    Target(const Ref<T>& ref) : Target(ref.Get())
    {
    }
};

/// The top left corner, inside the parent. Anchors and layouts would fight a move: move only free objects.
Tween Move(const Target& target, QPointF to, float seconds);
Tween MoveX(const Target& target, double to, float seconds);
Tween MoveY(const Target& target, double to, float seconds);
/// The centre, on the canvas.
Tween MoveWorld(const Target& target, QPointF to, float seconds);
/// As MoveWorld, in hops of that height.
Tween JumpWorld(const Target& target, QPointF to, double height, float seconds, int hops = 1);
/// Moves the centre along the path, whose anchors may move meanwhile.
Tween Path(const Target& target, Ref<BezierPath> path, float seconds);

Tween Scale(const Target& target, double to, float seconds);
Tween Resize(const Target& target, QSizeF to, float seconds);
Tween Rotate(const Target& target, double toDegrees, float seconds);
Tween Fade(const Target& target, double toOpacity, float seconds);
/// The `color` of a picture, a label or a rectangle.
Tween Color(const Target& target, QColor to, float seconds);
/// Any number that QML could set: `Tweens::Property(bar, "fillAmount", 1, 0.5f)`. Throws when there is none.
Tween Property(const Target& target, const char* name, double to, float seconds);

// These swing and die down. They work on anchored objects too, and leave no trace even when killed.
Tween PunchScale(const Target& target, double amount, float seconds, int swings = 2);
Tween Punch(const Target& target, QPointF amount, float seconds, int swings = 2);
Tween Shake(const Target& target, double distance, float seconds, int swings = 8);

// All of an object's tweens at once.
void Kill(const Target& target);
void Complete(const Target& target);
bool IsTweening(const Target& target);
/// Where a running Move takes the object.
std::optional<QPointF> DestinationOf(const Target& target);

} // namespace Tweens
} // namespace Engine
