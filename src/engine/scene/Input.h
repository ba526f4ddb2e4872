#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct PointerEvent {
    /// On the canvas.
    float X = 0;
    float Y = 0;
    /// The topmost object under the pointer that takes presses, if any.
    SceneObject Target;
};

/// A component with this interface makes its object take presses within its rectangle. Objects without one are
/// transparent to the pointer. All calls go to the object that took the press.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pressed pointer left the object, or a list took it over to scroll.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After an up on the object itself.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Watches all input, whoever takes it. Each event is raised before the scene sees it.
struct Input {
    static Input& Current();

    Event<PointerEvent> Pressed;
    /// Only while pressed.
    Event<PointerEvent> Moved;
    Event<PointerEvent> Released;
    /// With a Qt::Key and Qt::KeyboardModifiers.
    Event<int, int> KeyPressed;
    Event<int, int> KeyReleased;
    /// A click of the right button, on the topmost object under it that takes presses.
    Event<PointerEvent> RightClicked;
    /// Caps Lock, as its key last left it; Qt has no modifier for it.
    bool IsCapsLockOn = false;
};

} // namespace Engine
