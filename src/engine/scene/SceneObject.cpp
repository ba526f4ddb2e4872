#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/ShownLater.h"
#include "engine/scene/Stage.h"

#include <QHash>
#include <QLineF>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qqmldata_p.h>
#include <private/qquickanchors_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

using Detail::Node;

namespace Detail {

struct Watch {
    QPointer<QObject> Object;
};

std::shared_ptr<const Watch> WatchObject(QObject* object)
{
    return object ? std::make_shared<const Watch>(object) : nullptr;
}

namespace {

/// What was destroyed and waits to be deleted, which handles see as gone. Empty for most frames.
std::unordered_set<const QObject*>& Buried()
{
    static std::unordered_set<const QObject*> buried;
    return buried;
}

} // namespace

QObject* WatchedObject(const Watch* watch)
{
    QObject* object = watch ? watch->Object.data() : nullptr;
    return object && !Buried().empty() && Buried().contains(object) ? nullptr : object;
}

void Bury(const std::vector<const QObject*>& objects)
{
    Buried().insert(objects.begin(), objects.end());
}

void Unbury(const std::vector<const QObject*>& objects)
{
    for (const QObject* object : objects)
        Buried().erase(object);
}

void ThrowEmptyRef(const std::type_info& type)
{
    throw InvalidOperationException("Use of a " + TypeName(type) + " that is destroyed or was never set");
}

namespace {

// An entry lasts as long as its item, so nothing here outlives a run of the application.
std::unordered_map<const QQuickItem*, std::shared_ptr<Node>>& Nodes()
{
    static std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> nodes;
    return nodes;
}

} // namespace

std::shared_ptr<Node> Node::Of(QQuickItem& item)
{
    std::shared_ptr<Node>& node = Nodes()[&item];
    if (!node) {
        node = std::make_shared<Node>();
        node->Item = &item;
        QObject::connect(&item, &QObject::destroyed, [key = &item] {
            const auto entry = Nodes().extract(key);
            entry.mapped()->Item = nullptr;
            entry.mapped()->Injector.reset();
        });
    }
    return node;
}

Node* Node::Find(const QQuickItem* item)
{
    const auto found = Nodes().find(item);
    return found == Nodes().end() ? nullptr : found->second.get();
}

Match FindOn(const SceneObject& object, Cast cast)
{
    const auto matches = object.Search(cast, Reach::Self, 1);
    return matches.empty() ? Match() : matches.front();
}

} // namespace Detail

namespace {

/// Which kinds of item lay out their children, asked once for each kind met in a walk: a question by class name
/// compares the names of all the classes that the item's derives from.
class LayoutKinds {
public:
    bool IsLayout(const QQuickItem& item)
    {
        const QMetaObject* kind = item.metaObject();
        if (const auto found = m_Known.constFind(kind); found != m_Known.cend())
            return *found;
        const bool isLayout = item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner");
        m_Known.insert(kind, isLayout);
        return isLayout;
    }

private:
    QHash<const QMetaObject*, bool> m_Known;
};

/// Whether a layout at or below `root` has asked to be laid out anew. Qt's positioners lay out only once told of a
/// change, and the telling asks the window to polish them, so where none under the root has asked, a walk over all of
/// its items would do nothing: during play some 400 items were walked for it in one frame of six.
bool AsksForLayout(QQuickItem& root, LayoutKinds& kinds)
{
    QQuickWindow* window = root.window();
    if (!window)
        return true;
    for (QQuickItem* asking : std::as_const(QQuickWindowPrivate::get(window)->itemsToPolish)) {
        if (kinds.IsLayout(*asking) && (asking == &root || root.isAncestorOf(asking)))
            return true;
    }
    return false;
}

void RunLayouts(QQuickItem& item, LayoutKinds& kinds)
{
    // Sizes travel down from a layout to its children, and the room they need travels up.
    const bool isLayout = kinds.IsLayout(item);
    if (isLayout)
        item.ensurePolished();
    // Read where they are, not copied; by index, as a polish below may still change the list.
    const QList<QQuickItem*>& children = QQuickItemPrivate::get(&item)->childItems;
    for (qsizetype index = 0; index < children.size(); ++index)
        RunLayouts(*children[index], kinds);
    if (isLayout)
        item.ensurePolished();
}

/// Whether the item is anchored, or bound to be by its template: an item that never had an anchor nor a binding of
/// one, as a tile that joins the hand, has no anchors at all, and its eight lines cost some 20,000 instructions to
/// clear.
bool MayBeAnchored(const QQuickItem& item)
{
    const QQuickAnchors* anchors = QQuickItemPrivate::get(&item)->_anchors;
    if (!anchors)
        return false;
    if (anchors->usedAnchors() != QQuickAnchors::InvalidAnchor || anchors->fill() || anchors->centerIn())
        return true;
    const QQmlData* data = QQmlData::get(anchors);
    return data && data->bindings;
}

void ClearAnchors(QQuickItem& item)
{
    if (!MayBeAnchored(item))
        return;
    QObject* anchors = item.property("anchors").value<QObject*>();
    for (const char* line :
        {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter"}) {
        // Only a write removes the template's binding, which would anchor the item to its next parent.
        const QQmlProperty anchor(anchors, line);
        anchor.write(QVariant());
        anchor.reset();
    }
}

double WorldScale(const QQuickItem& item)
{
    return QLineF(item.mapToScene({0, 0}), item.mapToScene({1, 0})).length();
}

void Attach(QQuickItem& item, QQuickItem& parent)
{
    const Lifecycle::Change change(item);
    item.setParent(&parent);
    item.setParentItem(&parent);
}

/// A cast for a search: an object's class decides whether it is of the wanted type and where that part of it lies, so
/// each class met is cast once. A search of a screen meets thousands of objects of a few dozen classes, and a cast
/// that fails walks all that the class derives from.
class KnownCasts {
public:
    /// `remembers`: for a search of many objects, where remembering costs less than casting.
    KnownCasts(Detail::Cast cast, bool remembers) : m_Cast(cast), m_Remembers(remembers) {}

    void* operator()(QObject* object)
    {
        if (!m_Remembers)
            return m_Cast(object);
        const std::type_info* type = &typeid(*object);
        const auto found = m_Offsets.find(type);
        if (found != m_Offsets.end())
            return found->second == None ? nullptr : reinterpret_cast<char*>(object) + found->second;
        void* target = m_Cast(object);
        m_Offsets.emplace(type, target ? reinterpret_cast<char*>(target) - reinterpret_cast<char*>(object) : None);
        return target;
    }

private:
    static constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();

    Detail::Cast m_Cast;
    bool m_Remembers;
    std::unordered_map<const std::type_info*, std::ptrdiff_t> m_Offsets;
};

void Collect(QQuickItem& item, KnownCasts& cast, std::vector<Detail::Match>& matches)
{
    if (void* target = cast(&item))
        matches.push_back({target, &item});
    if (const Node* node = Node::Find(&item)) {
        for (Component* component : node->Components) {
            if (void* target = cast(component))
                matches.push_back({target, component});
        }
    }
}

void CollectBelow(
    QQuickItem& item, KnownCasts& cast, bool isActiveOnly, std::size_t limit, std::vector<Detail::Match>& matches)
{
    if (matches.size() >= limit || (isActiveOnly && !item.isVisible()))
        return;
    Collect(item, cast, matches);
    // Held as const: a walk of the list that the item returns would copy it, as it is shared with the item's own.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        CollectBelow(*child, cast, isActiveOnly, limit, matches);
}

Task<> DestroyLater(SceneObject object, float seconds)
{
    co_await Wait::Seconds(seconds);
    object.Destroy();
}

} // namespace

SceneObject::SceneObject(QQuickItem* item) : m_Node(item ? Node::Of(*item) : nullptr)
{
}

SceneObject SceneObject::Create(std::string_view name, const SceneObject& parent)
{
    QQuickItem& holder = Stage::Current().HolderFor(parent);
    // Made as QML makes its own, or the bindings of its children would run on while it is deleted.
    auto* item = new Detail::Registered<QQuickItem>;
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    Attach(*item, holder);
    const SceneObject object = item;
    object.SetName(name);
    return object;
}

QQuickItem* SceneObject::Item() const
{
    return m_Node ? m_Node->Item : nullptr;
}

QQuickItem* SceneObject::operator->() const
{
    if (!Item())
        throw InvalidOperationException(
            m_Node ? "Use of a scene object that is destroyed" : "Use of a scene object that was never set");
    return m_Node->Item;
}

std::string SceneObject::Name() const
{
    return Checked().objectName().toStdString();
}

void SceneObject::SetName(std::string_view name) const
{
    Checked().setObjectName(QString::fromUtf8(name));
}

std::string SceneObject::Path() const
{
    std::string path = Name();
    for (SceneObject above = Parent(); above; above = above.Parent()) {
        if (const std::string name = above.Name(); !name.empty())
            path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

void SceneObject::SetActive(bool isActive) const
{
    QQuickItem& item = Checked();
    if (auto* later = isActive ? qobject_cast<ShownLater*>(&item) : nullptr)
        later->Make();
    m_Node->IsActiveSelf = isActive;
    const Lifecycle::Change change(item);
    item.setVisible(isActive);
}

bool SceneObject::IsActive() const
{
    return Item() && Item()->isVisible();
}

bool SceneObject::IsActiveSelf() const
{
    if (!Item())
        return false;
    const QQuickItem* parent = Item()->parentItem();
    if (!parent || parent->isVisible())
        m_Node->IsActiveSelf = Item()->isVisible();
    return m_Node->IsActiveSelf;
}

void SceneObject::SetTakesPointer(bool takesPointer) const
{
    Checked().setEnabled(takesPointer);
}

void SceneObject::Destroy() const
{
    if (Item() && !std::exchange(m_Node->IsDoomed, true))
        Stage::Current().Life().DestroyAtFrameEnd(*this);
}

void SceneObject::DestroyAfter(float seconds) const
{
    if (seconds > 0)
        DestroyLater(*this, seconds);
    else
        Destroy();
}

void SceneObject::DestroyChildren() const
{
    for (const SceneObject& child : Children())
        child.Destroy();
}

bool SceneObject::IsDestroyed() const
{
    for (const QQuickItem* item = Item(); item; item = item->parentItem()) {
        if (const Node* node = Node::Find(item); node && node->IsDoomed)
            return true;
    }
    return !Item();
}

SceneObject SceneObject::Parent() const
{
    QQuickItem* parent = Checked().parentItem();
    const Stage& stage = Stage::Current();
    return parent == &stage.Canvas() || parent == &stage.HolderFor({}) ? nullptr : parent;
}

std::vector<SceneObject> SceneObject::Children() const
{
    const auto children = Checked().childItems();
    return {children.begin(), children.end()};
}

SceneObject SceneObject::Find(std::string_view name) const
{
    for (const SceneObject& child : Children()) {
        if (child.Name() == name)
            return child;
        if (const SceneObject found = child.Find(name))
            return found;
    }
    return {};
}

void SceneObject::SetParent(const SceneObject& parent, Keep keep) const
{
    QQuickItem& item = Checked();
    QQuickItem& holder = Stage::Current().HolderFor(parent);
    if (&holder == &item || item.isAncestorOf(&holder))
        throw ArgumentException("Scene object " + Path() + " cannot become its own descendant");
    m_Node->IsGuest = m_Node->IsGuest || item.parentItem() != &holder;

    if (item.parentItem() == &holder) {
        SetAsLastSibling();
    } else if (keep == Keep::LocalPosition) {
        Attach(item, holder);
    } else {
        const Lifecycle::Change change(item);
        const QPointF centre = WorldPosition();
        const double oldScale = item.parentItem() ? WorldScale(*item.parentItem()) : 0;
        const double newScale = WorldScale(holder);
        const QSizeF size = item.size();
        ClearAnchors(item);
        Attach(item, holder);
        if (item.size() != size)
            item.setSize(size);
        // Scales that pass through a float on their way differ in their last digits; an item that took such a
        // difference would be drawn scaled by 1.00000004 where it is meant to be drawn at its true size.
        if (oldScale > 0 && newScale > 0 && !qFuzzyCompare(float(oldScale), float(newScale)))
            item.setScale(item.scale() * oldScale / newScale);
        SetWorldPosition(centre);
    }
}

int SceneObject::SiblingIndex() const
{
    QQuickItem& item = Checked();
    return item.parentItem() ? static_cast<int>(item.parentItem()->childItems().indexOf(&item)) : 0;
}

void SceneObject::SetSiblingIndex(int index) const
{
    QQuickItem& item = Checked();
    if (!item.parentItem())
        return;
    const auto siblings = item.parentItem()->childItems();
    const qsizetype from = siblings.indexOf(&item);
    const qsizetype to = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
    if (to < from)
        item.stackBefore(siblings[to]);
    else if (to > from)
        item.stackAfter(siblings[to]);
    Stage::Current().Life().NoteRearrangement();
}

void SceneObject::SetAsFirstSibling() const
{
    SetSiblingIndex(0);
}

void SceneObject::SetAsLastSibling() const
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetSortingOrder(int order) const
{
    Checked().setZ(order);
}

int SceneObject::SortingOrder() const
{
    return static_cast<int>(Checked().z());
}

void SceneObject::KeepAcrossScenes() const
{
    QQuickItem& item = Checked();
    QQuickItem& canvas = Stage::Current().Canvas();
    if (item.parentItem() == &canvas)
        return;

    const bool fillsWindow = item.size() == canvas.size();
    SetParent(&canvas);
    if (fillsWindow)
        FillParent();
}

QPointF SceneObject::Position() const
{
    return Checked().position();
}

void SceneObject::SetPosition(const QPointF& position) const
{
    Checked().setPosition(position);
}

QSizeF SceneObject::Size() const
{
    return Checked().size();
}

void SceneObject::SetSize(const QSizeF& size) const
{
    Checked().setSize(size);
}

QPointF SceneObject::WorldPosition() const
{
    const QSizeF size = Size();
    return ToWorld({size.width() / 2, size.height() / 2});
}

void SceneObject::SetWorldPosition(const QPointF& centre) const
{
    QQuickItem& item = Checked();
    const QQuickItem* parent = item.parentItem();
    const QPointF wanted = Stage::Current().Canvas().mapToItem(parent, centre);
    const QPointF current = item.mapToItem(parent, QPointF(item.width() / 2, item.height() / 2));
    item.setPosition(item.position() + wanted - current);
}

void SceneObject::SetWorldTopLeft(const QPointF& corner) const
{
    QQuickItem& item = Checked();
    const QQuickItem* parent = item.parentItem();
    const QPointF wanted = Stage::Current().Canvas().mapToItem(parent, corner);
    item.setPosition(item.position() + wanted - item.mapToItem(parent, QPointF()));
}

QRectF SceneObject::WorldRect() const
{
    return Checked().mapRectToItem(&Stage::Current().Canvas(), QRectF({}, Size()));
}

QPointF SceneObject::ToWorld(const QPointF& local) const
{
    return Checked().mapToItem(&Stage::Current().Canvas(), local);
}

QPointF SceneObject::FromWorld(const QPointF& world) const
{
    return Checked().mapFromItem(&Stage::Current().Canvas(), world);
}

void SceneObject::FillParent() const
{
    QQuickItem& item = Checked();
    item.property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(item.parentItem()));
}

void SceneObject::RebuildLayout() const
{
    LayoutKinds kinds;
    if (QQuickItem& root = Checked(); AsksForLayout(root, kinds))
        RunLayouts(root, kinds);
}

Container& SceneObject::GetContainer() const
{
    for (const QQuickItem* item = &Checked(); item; item = item->parentItem()) {
        if (const Node* node = Node::Find(item); node && node->Injector)
            return *node->Injector;
    }
    return Stage::Current().Services();
}

QQuickItem& SceneObject::Checked() const
{
    return *operator->();
}

std::vector<Detail::Match> SceneObject::Search(Detail::Cast cast, Detail::Reach reach, std::size_t limit) const
{
    using enum Detail::Reach;
    std::vector<Detail::Match> matches;
    KnownCasts known(cast, reach == Children || reach == ActiveChildren);
    if (reach == Self) {
        Collect(Checked(), known, matches);
    } else if (reach == Parents) {
        for (QQuickItem* item = &Checked(); item && matches.size() < limit; item = item->parentItem())
            Collect(*item, known, matches);
    } else {
        CollectBelow(Checked(), known, reach == ActiveChildren, limit, matches);
    }
    return matches;
}

QObject* SceneObject::AddComponent(const std::type_info& type) const
{
    return &Stage::Current().Life().Add(Checked(), type);
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw InvalidOperationException("Scene object \"" + Path() + "\" has no " + TypeName(type));
}

} // namespace Engine
