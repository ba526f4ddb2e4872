#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

/// One scene is loaded at a time: the template "Scenes/<name>", or the one at the asset key <name>.
namespace Engine::Scenes {

/// There is a template "Scenes/<name>".
bool IsBuiltIn(std::string_view name);

/// Replaces the current scene on a later frame. The new one's active components have started when it completes.
/// Fails with AssetException, and keeps the current scene, when the template is missing or does not compile.
Task<> Load(std::string name);

const std::string& CurrentName();

/// The scene file's own item if it carries components, then its children in order.
std::vector<SceneObject> Roots();

/// A blank object that fills the window and survives scene loads.
SceneObject CreateCanvas(std::string_view name, int sortingOrder = 0);

/// While one lives, a scene that loads waits before its items are made, and the current one stays: a journey holds a
/// screen on its way, as a slow device does, to see what shows meanwhile.
class HoldBack {
public:
    HoldBack();
    HoldBack(const HoldBack&) = delete;
    HoldBack& operator=(const HoldBack&) = delete;
    ~HoldBack();
};

/// While one holds, where frames are shared, the script engine's collector does not run by itself and its heap grows
/// instead: no frame of what is made across frames pays for a collection of the whole heap, 2 to 16 ms, in whichever of
/// its steps finds the heap full. Two held at once hold it together. A screen that loads holds it until it has come,
/// and whatever is made across frames until it is whole.
class CollectorHold {
public:
    /// Holds nothing where nothing is spread over frames, as in tests, or while a `Screen::Hurry` lives; nor once holds
    /// that came one after another have held the collector for some ten seconds in a row.
    CollectorHold();
    CollectorHold(CollectorHold&&) noexcept;
    CollectorHold& operator=(CollectorHold&&) noexcept;
    ~CollectorHold();

    bool IsHeld() const { return m_Held != nullptr; }
    /// Hands the hold on to the end of the first frame within some three seconds that has nothing new to draw and took
    /// no tap, or to the window's loop as it comes to rest, which collect what the making left and let go of it: a
    /// collection costs more than a frame that draws has to spare. Where another hold still holds it then, that one
    /// collects as it lets go. Where none comes, it lets go at the last of them, and the engine collects when it next
    /// finds its heap full, as it otherwise does.
    void CollectOnceStill() &&;

private:
    class Held;
    std::unique_ptr<Held> m_Held;
};

} // namespace Engine::Scenes
