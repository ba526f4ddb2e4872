#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPointF;
class QQuickItem;
class QRectF;
class QSizeF;

namespace Engine {

class Container;
class SceneObject;

namespace Detail {
struct Node;

/// Returns the object as the wanted type, or null.
using Cast = void* (*)(QObject*);
enum class Reach { Self, Parents, Children, ActiveChildren };

struct Match {
    void* Target = nullptr;
    QObject* Object = nullptr;
};

Match FindOn(const SceneObject& object, Cast cast);

template <class T, class Object = QObject>
void* CastTo(QObject* object)
{
    return dynamic_cast<T*>(static_cast<Object*>(object));
}
} // namespace Detail

/// What stays as it is when an object gets a new parent.
enum class Keep { ScreenPosition, LocalPosition };

enum class Inactive { Skip, Include };

/// A weak handle to an item of the scene. Copy it freely and keep it across waits: it reads as empty once the item
/// is gone, and using an empty one throws (only Destroy and the Is… questions don't). `->` reaches the item itself.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(std::nullptr_t) {}
    SceneObject(QQuickItem* item);

    /// A new blank object. Without a parent it becomes a root of the current scene.
    static SceneObject Create(std::string_view name, const SceneObject& parent = {});

    /// Was set once, and its item has gone since.
    bool IsExpired() const { return m_Node && !Item(); }

    /// Null when empty.
    QQuickItem* Item() const;
    operator QQuickItem*() const { return Item(); }
    QQuickItem* operator->() const;

    /// The item's objectName.
    std::string Name() const;
    void SetName(std::string_view name) const;
    /// The names from the top of the scene down to this object, joined with "/".
    std::string Path() const;

    /// Active is QML's `visible`. Components hear of a change at once.
    void SetActive(bool isActive) const;
    /// Active, and so are all its parents.
    bool IsActive() const;
    /// Its own switch, whatever its parents say.
    bool IsActiveSelf() const;

    /// Off: presses pass through the object and its children.
    void SetTakesPointer(bool takesPointer) const;

    /// Removes the object and its children at the end of the frame.
    void Destroy() const;
    void DestroyAfter(float seconds) const;
    void DestroyChildren() const;
    /// The object is gone, or will be at the end of this frame.
    bool IsDestroyed() const;

    // Hierarchy. Later children are drawn over earlier ones.

    /// Empty at the top: for the scene file's own item and for survivors.
    SceneObject Parent() const;
    std::vector<SceneObject> Children() const;
    /// The first descendant of that name, active or not.
    SceneObject Find(std::string_view name) const;
    /// Makes this the last child of `parent`. Keeping the screen position keeps the size on screen too, and drops
    /// anchors.
    void SetParent(const SceneObject& parent, Keep keep = Keep::ScreenPosition) const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;
    /// Overrides the sibling order: higher is drawn above and gets presses first. The current scene lies below
    /// every surviving object whose order is 0 or more. QML's `z`.
    void SetSortingOrder(int order) const;
    int SortingOrder() const;
    /// Moves the object to the top of the hierarchy, where loading a scene leaves it alone.
    void KeepAcrossScenes() const;

    // Geometry, in canvas units with y down.

    /// The top left corner inside the parent.
    QPointF Position() const;
    void SetPosition(const QPointF& position) const;
    QSizeF Size() const;
    void SetSize(const QSizeF& size) const;
    /// The object's centre on the canvas.
    QPointF WorldPosition() const;
    void SetWorldPosition(const QPointF& centre) const;
    /// Moves the object so that its top left corner lies on that point of the canvas, wherever its parent is.
    void SetWorldTopLeft(const QPointF& corner) const;
    QRectF WorldRect() const;
    QPointF ToWorld(const QPointF& local) const;
    QPointF FromWorld(const QPointF& world) const;
    void FillParent() const;
    /// Runs the layouts of the object and its children now, not at the end of the frame.
    void RebuildLayout() const;

    // Search by class or interface. An item counts too (Get<TextLabel>()); components follow in the order declared.

    template <class T>
    Ref<T> Get() const
    {
        return First<T>(Detail::Reach::Self);
    }
    /// As Get, but throws when there is none.
    template <class T>
    Ref<T> Require() const
    {
        Ref<T> found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        return All<T>(Detail::Reach::Self);
    }
    /// On this object, then upwards.
    template <class T>
    Ref<T> GetInParents() const
    {
        return First<T>(Detail::Reach::Parents);
    }
    /// On this object, then depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Include) const
    {
        return First<T>(ReachOf(inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Include) const
    {
        return All<T>(ReachOf(inactive));
    }

    /// Adds a registered component from code; it is injected and created at once.
    template <class T>
    Ref<T> Add() const
    {
        return Ref<T>(static_cast<T*>(AddComponent(typeid(T))));
    }

    /// What injects this object: the nearest screen's child container, or the application's.
    Container& GetContainer() const;

private:
    static Detail::Reach ReachOf(Inactive inactive)
    {
        return inactive == Inactive::Include ? Detail::Reach::Children : Detail::Reach::ActiveChildren;
    }

    template <class T>
    Ref<T> First(Detail::Reach reach) const
    {
        const auto matches = Search(&Detail::CastTo<T>, reach, 1);
        return matches.empty() ? Ref<T>() : Ref<T>(static_cast<T*>(matches[0].Target), matches[0].Object);
    }

    template <class T>
    std::vector<Ref<T>> All(Detail::Reach reach) const
    {
        std::vector<Ref<T>> all;
        for (const Detail::Match& match : Search(&Detail::CastTo<T>, reach, static_cast<std::size_t>(-1)))
            all.emplace_back(static_cast<T*>(match.Target), match.Object);
        return all;
    }

    friend Detail::Match Detail::FindOn(const SceneObject& object, Detail::Cast cast);

    QQuickItem& Checked() const;
    std::vector<Detail::Match> Search(Detail::Cast cast, Detail::Reach reach, std::size_t limit) const;
    QObject* AddComponent(const std::type_info& type) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::shared_ptr<Detail::Node> m_Node;
};

} // namespace Engine
