#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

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

} // namespace Engine::Scenes
