#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"

#include <QEvent>
#include <QPointF>

#include <filesystem>

namespace Testing {

/// The screen is not as a test or a script expected. The message says what was there instead.
struct DriveException : Exception {
    using Exception::Exception;
};

/// Plays the current stage as a person would: looks at it, and sends real pointer and key events to its window.
///
/// A *name* is an objectName or the whole of a visible text. "settings > close" is `close` somewhere inside
/// `settings`. Of several matches the topmost counts. Times are game time, places are canvas units.
class StageDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double Patience = 20;

    virtual ~StageDriver() = default;

    void Frames(int count = 1);
    void Wait(double seconds);

    /// These run frames until it is so, and throw when their patience ends.
    SceneObject Until(std::string_view name, double patience = Patience);
    void UntilGone(std::string_view name, double patience = Patience);
    void Until(
        const std::function<bool()>& condition, double patience = Patience, std::string_view what = "the condition");

    /// Empty unless it is visible now.
    SceneObject Find(std::string_view name) const;
    std::vector<SceneObject> FindAll(std::string_view name) const;
    bool Sees(std::string_view name) const { return Find(name) != nullptr; }
    /// The visible texts of the object and its children, joined with blanks.
    std::string TextOf(std::string_view name) const;
    /// It is visible, and nothing that takes presses lies over it.
    bool CanTap(std::string_view name) const;

    /// Waits until it can be tapped, scrolling to it if need be, and taps it.
    void Tap(std::string_view name, double patience = Patience);
    void Tap(const SceneObject& object, double patience = Patience);
    /// Taps whatever is there, at once.
    void TapAt(QPointF place);
    /// Clicks it with the right button, as a mouse does.
    void RightClick(std::string_view name);
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    void Press(QPointF place);
    void MoveTo(QPointF place);
    void Release(QPointF place);

    /// Into the field that has the focus.
    void Type(std::string_view text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Holds a key down, such as Control while clicking, until `KeyUp`.
    void KeyDown(Qt::Key key);
    void KeyUp(Qt::Key key);

    /// What is visible, one line for each thing with a name or a text. A star marks what a tap would reach.
    std::string Tree() const;
    void Shot(const std::filesystem::path& file);
    /// In pixels; the window starts at 540 x 960.
    void Resize(int width, int height);

protected:
    /// Moves the clock and runs one frame.
    virtual void RunFrame(double seconds) = 0;
    /// Hands a pointer event to the window at once, between frames.
    virtual void Deliver(QEvent& event);

private:
    void SendMouse(QEvent::Type type, QPointF place, Qt::MouseButton button = Qt::LeftButton);
    void TapFirstOf(
        const std::function<std::vector<SceneObject>()>& candidates, std::string_view name, double patience);
};

} // namespace Testing
