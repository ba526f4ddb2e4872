#pragma once

#include "engine/core/RunLogged.h"
#include "engine/scene/Component.h"

#include <QPointer>

#include <deque>

namespace Engine {

class PointerRouter;

/// Takes every component through its life cycle.
class Lifecycle {
public:
    using Components = std::vector<QPointer<Component>>;

    /// While an item is shown, hidden or moved, its components are not told; they are once the scene is consistent.
    class Change {
    public:
        explicit Change(QQuickItem& item);
        Change(const Change&) = delete;
        ~Change();

    private:
        Lifecycle& m_Life;
        SceneObject m_Object;
    };

    explicit Lifecycle(PointerRouter& pointer) : m_Pointer(pointer) {}

    void Declare(Component& component);
    /// Puts the components that QML has made so far on their objects.
    void AttachDeclared();
    /// Returns the components that `create` declares. The caller brings them to life, or doesn't.
    Components Capture(const std::function<void()>& create);
    /// Injects all, then creates all, then enables. Throws what an injection throws.
    void BringToLife(const Components& components);
    Component& Add(QQuickItem& item, const std::type_info& type);

    void Refresh(Component& component);
    void StartPending();
    void Update();

    void DestroyAtFrameEnd(SceneObject object) { m_Doomed.push_back(std::move(object)); }
    void DestroyDoomed();
    /// Ends the object's components, and deletes them with its items; where a graveyard is set, those go there instead,
    /// out of the window and of every search, and `DeleteBuried` deletes them on a later frame. Handles to them read
    /// as empty at once either way. Where `aside` is given too, the items wait under it, still in the window but not
    /// drawn, found or pressed, until the next frame's `DeleteBuried` takes them out of it: that walks every item, most
    /// of a millisecond for a screen, which the frame that brings the next screen to life has no room for.
    void DestroyNow(const SceneObject& object, QQuickItem* aside = nullptr);
    static void End(Component& component);

    /// Where the items of destroyed objects wait to be deleted; none: they go at once.
    void SetGraveyard(QQuickItem* graveyard) { m_Graveyard = graveyard; }
    bool HasGraveyard() const { return m_Graveyard != nullptr; }
    bool HasBuried() const { return !m_Buried.empty(); }
    /// Deletes what was buried, oldest first and an instance at a time, the innermost of an object first, for as long
    /// as `milliseconds` of real time; all of it where that is negative. Returns whether any is left. What an earlier
    /// frame set aside goes to the graveyard first, and is all that a frame with a share does; nothing is deleted
    /// while anything waits aside longer.
    bool DeleteBuried(int milliseconds);
    /// What waits aside leaves the window only in a frame after `frame`; meanwhile nothing buried is deleted, since
    /// what waits aside is seen where the window shows it.
    void KeepAsideUntil(long long frame);

    /// Whether objects were added, removed, shown, hidden or moved since the last call.
    bool TakeRearrangement() { return std::exchange(m_IsRearranged, false); }
    void NoteRearrangement() { m_IsRearranged = true; }

private:
    static void Attach(Component& component, QQuickItem& item);
    void Create(Component& component);
    void RefreshBelow(const SceneObject& object);
    void AdoptStrays();
    static void EndBelow(const SceneObject& object);

    PointerRouter& m_Pointer;
    Components m_Unattached;
    /// Made by QML itself, as in a Repeater, and not yet alive.
    Components m_Strays;
    Components m_Deferred;
    Components m_Starting;
    Components m_Updating;
    std::vector<SceneObject> m_Doomed;

    /// The items and components of one instance in a destroyed object, its root first, and the containers that they
    /// were injected from.
    struct Burial {
        std::vector<QPointer<QObject>> Objects;
        std::vector<const QObject*> Keys;
        std::vector<std::shared_ptr<Container>> Containers;
        long long Frame = 0;
    };
    QPointer<QQuickItem> m_Graveyard;
    std::deque<Burial> m_Buried;
    /// Roots of buried objects that wait in the window, and the last frames they wait through.
    std::vector<std::pair<QPointer<QQuickItem>, long long>> m_Aside;
    std::uint64_t m_LastSerial = 0;
    int m_ChangeDepth = 0;
    bool m_IsRearranged = false;
};

} // namespace Engine
