#pragma once

#include "engine/scene/Assets.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace Engine {
class Component;
}

namespace Engine::Detail {

/// What the engine keeps beside an item. Made when the item first gets a handle or a component.
struct Node {
    static std::shared_ptr<Node> Of(QQuickItem& item);
    static Node* Find(const QQuickItem* item);

    /// Null once the item is gone.
    QQuickItem* Item = nullptr;
    std::vector<Component*> Components;
    /// Set on the root of an instance.
    SceneTemplate Source;
    /// Also set on the root of an instance, which keeps a screen's container alive wherever it is moved.
    std::shared_ptr<Container> Injector;
    /// Qt tells only the effective visibility, so the item's own switch is noted whenever it can be seen.
    bool IsActiveSelf = true;
    bool IsDoomed = false;
    /// It was moved to its parent, not made there, so it may only be borrowed.
    bool IsGuest = false;
};

/// Handles to these objects read as empty until they are unburied, as the graveyard does with what waits there.
void Bury(const std::vector<const QObject*>& objects);
void Unbury(const std::vector<const QObject*>& objects);

/// Instantiates, with a step between the making of the items and the injection of their components.
SceneObject InstantiatePrepared(const SceneTemplate& source, const SceneObject& parent, Container* container,
    const std::function<void(const SceneObject&)>& prepare);

/// Moves items that are whole but not yet alive into their parent, and brings them to life as InstantiatePrepared
/// does. Destroys them if that fails.
SceneObject BringInstanceToLife(const SceneTemplate& source, const SceneObject& root,
    const std::vector<QPointer<Component>>& components, const SceneObject& parent, Container* container,
    const std::function<void(const SceneObject&)>& prepare);

} // namespace Engine::Detail
