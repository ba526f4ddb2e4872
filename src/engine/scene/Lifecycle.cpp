#include "engine/scene/Lifecycle.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/QmlTypes.h"
#include "engine/scene/Stage.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace Engine {

using Detail::Node;

namespace {

/// An instance of as many items and components, or more, takes a frame's deletion for itself.
constexpr std::size_t LargeBurialObjects = 500;

bool IsInside(const QQmlContext* inner, const QQmlContext* outer)
{
    for (const QQmlContext* context = inner ? inner->parentContext() : nullptr; context;
        context = context->parentContext()) {
        if (context == outer)
            return true;
    }
    return false;
}

/// The item that the component is written in. A default-property alias may have handed it to one of that
/// item's inner parts, which is told by its coming from a nested file.
QQuickItem* DeclaringItem(const Component& component)
{
    for (QObject* above = component.parent(); above; above = above->parent()) {
        auto* item = qobject_cast<QQuickItem*>(above);
        if (item && !IsInside(qmlContext(item), qmlContext(&component)))
            return item;
    }
    return nullptr;
}

void CollectBelow(
    QQuickItem& item, Lifecycle::Components& components, std::vector<QPointer<QQuickItem>>* items = nullptr)
{
    if (items)
        items->emplace_back(&item);
    if (const Node* node = Node::Find(&item))
        components.insert(components.end(), node->Components.begin(), node->Components.end());
    // Held as const: a walk of the list that the item returns would copy it, as it is shared with the item's own.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        CollectBelow(*child, components, items);
}

/// Walks the items themselves: a handle to each would give every item of a screen a node of its own on its way out.
void EndDownToGuests(QQuickItem& item, Lifecycle::Components& ended, std::vector<SceneObject>& guests)
{
    if (const Node* node = Node::Find(&item)) {
        for (const auto& component : Lifecycle::Components(node->Components.begin(), node->Components.end())) {
            if (component) {
                Lifecycle::End(*component);
                ended.push_back(component);
            }
        }
    }
    // What the components' last steps delete goes meanwhile.
    const auto children = item.childItems();
    const std::vector<QPointer<QQuickItem>> kept(children.begin(), children.end());
    for (const auto& child : kept) {
        if (!child)
            continue;
        if (const Node* node = Node::Find(child); node && node->IsGuest)
            guests.emplace_back(child.data());
        else
            EndDownToGuests(*child, ended, guests);
    }
}

} // namespace

Component::~Component()
{
    if (Node* node = Node::Find(Item()))
        std::erase(node->Components, this);
}

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(m_IsEnabled, isEnabled) == isEnabled)
        return;
    Stage::Current().Life().Refresh(*this);
    emit enabledChanged();
}

void Component::classBegin()
{
    Stage::Current().Life().Declare(*this);
}

void Component::componentComplete()
{
    Stage::Current().Life().AttachDeclared();
    if (!m_Object)
        qmlWarning(this) << "A component must be declared inside an item";
}

void Component::EndLife()
{
    Lifecycle::End(*this);
}

Lifecycle::Change::Change(QQuickItem& item) : m_Life(Stage::Current().Life()), m_Object(&item)
{
    ++m_Life.m_ChangeDepth;
}

Lifecycle::Change::~Change()
{
    m_Life.NoteRearrangement();
    if (--m_Life.m_ChangeDepth > 0 || m_Life.m_Deferred.empty())
        return;

    // Parents first; then whatever a binding showed or hid elsewhere.
    const Components deferred = std::exchange(m_Life.m_Deferred, {});
    m_Life.RefreshBelow(m_Object);
    for (const auto& component : deferred) {
        if (component)
            m_Life.Refresh(*component);
    }
}

void Lifecycle::Declare(Component& component)
{
    component.m_Serial = ++m_LastSerial;
    m_Unattached.emplace_back(&component);
    m_Strays.emplace_back(&component);
}

void Lifecycle::AttachDeclared()
{
    std::erase_if(m_Unattached, [](const QPointer<Component>& component) {
        QQuickItem* item = component ? DeclaringItem(*component) : nullptr;
        if (item)
            Attach(*component, *item);
        return item || !component;
    });
}

void Lifecycle::Attach(Component& component, QQuickItem& item)
{
    component.m_Object = &item;
    auto& components = Node::Of(item)->Components;
    components.insert(std::ranges::upper_bound(components, component.m_Serial, {}, &Component::m_Serial), &component);
}

Lifecycle::Components Lifecycle::Capture(const std::function<void()>& create)
{
    Components earlier = std::exchange(m_Strays, {});
    const ScopeGuard restore([&] { m_Strays = std::move(earlier); });
    create();
    return m_Strays;
}

void Lifecycle::BringToLife(const Components& components)
{
    NoteRearrangement();
    const auto forEach = [&](Component::Phase phase, auto step) {
        for (const auto& component : components) {
            if (component && component->m_Object && component->m_Phase == phase)
                step(*component);
        }
    };
    forEach(Component::Phase::Declared, [](Component& component) {
        QmlTypes::Inject(component, component.m_Object.GetContainer());
        component.m_Phase = Component::Phase::Injected;
    });
    forEach(Component::Phase::Injected, [this](Component& component) { Create(component); });
    forEach(Component::Phase::Created, [this](Component& component) { Refresh(component); });
}

void Lifecycle::Create(Component& component)
{
    RunLogged([&] { component.OnCreate(); });
    component.m_Phase = Component::Phase::Created;

    const auto refresh = [this, &component] { Refresh(component); };
    QObject::connect(component.Item(), &QQuickItem::visibleChanged, &component, refresh);
    QObject::connect(component.Item(), &QQuickItem::windowChanged, &component, refresh);
}

Component& Lifecycle::Add(QQuickItem& item, const std::type_info& type)
{
    const Detail::QmlType* registered = QmlTypes::Find(type);
    if (!registered || !registered->CreateAt)
        throw InvalidOperationException(TypeName(type) + " is not a registered component");

    void* memory = ::operator new(static_cast<std::size_t>(registered->Size));
    registered->CreateAt(memory, nullptr);
    // As QML does, this relies on QObject being the first base.
    auto& component = dynamic_cast<Component&>(*static_cast<QObject*>(memory));
    component.setParent(&item);
    component.m_Serial = ++m_LastSerial;
    Attach(component, item);
    BringToLife({&component});
    return component;
}

void Lifecycle::Refresh(Component& component)
{
    using enum Component::Phase;
    if (component.m_Phase != Created && component.m_Phase != Started)
        return;
    if (m_ChangeDepth > 0) {
        m_Deferred.emplace_back(&component);
        return;
    }

    // An item without a window is on its way out of the scene, whatever it says of its visibility.
    QQuickItem* item = component.Item();
    const bool isLive = component.m_IsEnabled && item && item->isVisible() && item->window();
    if (std::exchange(component.m_IsLive, isLive) == isLive)
        return;

    if (item && dynamic_cast<IPointerHandler*>(&component))
        m_Pointer.Refresh(*item);
    if (isLive && component.m_Phase == Created)
        m_Starting.emplace_back(&component);
    RunLogged([&] { isLive ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RefreshBelow(const SceneObject& object)
{
    Components components;
    if (object)
        CollectBelow(*object.Item(), components);
    for (const auto& component : components) {
        if (component)
            Refresh(*component);
    }
}

void Lifecycle::AdoptStrays()
{
    Components placed;
    std::erase_if(m_Strays, [&](const QPointer<Component>& component) {
        const bool isPlaced = component && component->Item() && component->Item()->window();
        if (isPlaced)
            placed.push_back(component);
        return isPlaced || !component;
    });
    if (!placed.empty())
        RunLogged([&] { BringToLife(placed); });
}

void Lifecycle::StartPending()
{
    const FrameCosts::Meter meter("start");
    AdoptStrays();
    while (!m_Starting.empty()) {
        for (const auto& component : std::exchange(m_Starting, {})) {
            if (!component || !component->m_IsLive || component->m_Phase != Component::Phase::Created)
                continue;
            component->m_Phase = Component::Phase::Started;
            if (QmlTypes::HasUpdate(*component))
                m_Updating.push_back(component);
            RunLogged([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::Update()
{
    StartPending();
    const FrameCosts::Meter meter("update");
    // Those that went are let go of after the walk, which finds them anyway, and only in a frame that has some.
    bool isAnyGone = false;
    for (std::size_t index = 0, count = m_Updating.size(); index < count; ++index) {
        Component* component = m_Updating[index];
        isAnyGone |= component == nullptr;
        if (component && component->m_IsLive)
            RunLogged([&] { component->OnUpdate(); });
    }
    if (isAnyGone)
        std::erase(m_Updating, nullptr);
}

void Lifecycle::DestroyDoomed()
{
    while (!m_Doomed.empty()) {
        for (const SceneObject& object : std::exchange(m_Doomed, {}))
            DestroyNow(object);
    }
}

void Lifecycle::DestroyNow(const SceneObject& object, QQuickItem* aside)
{
    if (!object)
        return;
    NoteRearrangement();
    Node::Of(*object.Item())->IsDoomed = true;
    EndBelow(object);

    // Whatever their last steps have added.
    Components components;
    CollectBelow(*object.Item(), components);
    for (const auto& component : components) {
        if (component) {
            End(*component);
            component->EndLifetime();
        }
    }

    // Qt deletes by ownership, which differs from the hierarchy where a template redirects its children.
    std::vector<QPointer<QQuickItem>> items;
    std::vector<std::shared_ptr<Container>> containers;
    components.clear();
    CollectBelow(*object.Item(), components, &items);
    for (const auto& item : items) {
        if (const Node* node = Node::Find(item); node && node->Injector)
            containers.push_back(node->Injector);
    }
    if (!m_Graveyard) {
        for (const auto& item : items)
            delete item.data();
        while (!containers.empty())
            containers.pop_back();
        return;
    }

    // Each instance inside goes on its own, the innermost first, so that a screen of many instances is deleted over
    // several frames; the items of one instance go together, from its top, as their bindings read one another.
    std::vector<Burial> burials;
    std::unordered_map<const QObject*, std::size_t> burialOf;
    for (const auto& item : items) {
        const Node* node = Node::Find(item);
        std::size_t index = 0;
        if (burials.empty() || (node && node->Source)) {
            index = burials.size();
            burials.push_back({.Frame = Time::FrameCount()});
        } else if (const auto above = burialOf.find(item->parentItem()); above != burialOf.end()) {
            index = above->second;
        }
        burialOf[item.data()] = index;
        burials[index].Objects.emplace_back(item.data());
        if (node && node->Injector)
            burials[index].Containers.push_back(node->Injector);
    }
    for (const auto& component : components) {
        const auto owner = component ? burialOf.find(component->parent()) : burialOf.end();
        burials[owner == burialOf.end() ? 0 : owner->second].Objects.emplace_back(component.data());
    }

    // Handles to the items and components read as empty at once, as if they were gone; their bindings stay as they
    // are until their instance goes.
    for (const auto& item : items) {
        if (Node* node = Node::Find(item))
            node->Item = nullptr;
    }
    QQuickItem* root = items.front();
    root->setParent(m_Graveyard);
    if (aside && aside->window() == root->window()) {
        // Within the window Qt keeps each item's resources as they are. Keys go where they would once it has left.
        if (QQuickItem* focused = root->window() ? root->window()->activeFocusItem() : nullptr;
            focused && root->isAncestorOf(focused))
            focused->setFocus(false);
        root->setParentItem(aside);
        m_Aside.emplace_back(root, Time::FrameCount());
    } else {
        root->setParentItem(m_Graveyard);
    }
    for (Burial& burial : burials | std::views::reverse) {
        for (const auto& object : burial.Objects)
            burial.Keys.push_back(object.data());
        Detail::Bury(burial.Keys);
        m_Buried.push_back(std::move(burial));
    }
}

bool Lifecycle::DeleteBuried(int milliseconds)
{
    // Those of this frame wait for the next, unless all goes now.
    bool isMoved = false;
    for (auto aside = m_Aside.begin(); aside != m_Aside.end();) {
        if (milliseconds >= 0 && aside->second >= Time::FrameCount()) {
            ++aside;
            continue;
        }
        if (aside->first && m_Graveyard)
            aside->first->setParentItem(m_Graveyard);
        aside = m_Aside.erase(aside);
        isMoved = true;
    }
    // An instance deleted while its root waits aside would leave a hole where an ended scene still shows.
    const bool isWaiting = std::ranges::any_of(
        m_Aside, [](const auto& aside) { return aside.first && aside.second >= Time::FrameCount(); });
    if (milliseconds >= 0 && (isMoved || isWaiting))
        return true;
    QElapsedTimer timer;
    timer.start();
    // An instance at a time, and at least one a frame, of those that earlier frames buried.
    while (!m_Buried.empty()
        && (milliseconds < 0 || (m_Buried.front().Frame < Time::FrameCount() && timer.elapsed() < milliseconds))) {
        // A large one, as a screen's own items, goes in a frame in which nothing else is made ahead: the challenge's
        // 1,251 objects took 6 to 8 ms, beside 1.5 to 3 of the lobby's making.
        if (milliseconds >= 0 && m_Buried.front().Objects.size() >= LargeBurialObjects
            && !Detail::AheadShare::TakeAwakening())
            break;
        Burial burial = std::move(m_Buried.front());
        m_Buried.pop_front();
        for (const auto& object : burial.Objects)
            delete object.data();
        Detail::Unbury(burial.Keys);
        while (!burial.Containers.empty())
            burial.Containers.pop_back();
    }
    return !m_Buried.empty();
}

void Lifecycle::KeepAsideUntil(long long frame)
{
    for (auto& aside : m_Aside)
        aside.second = frame;
}

void Lifecycle::EndBelow(const SceneObject& object)
{
    Components ended;
    std::vector<SceneObject> guests;
    EndDownToGuests(*object.Item(), ended, guests);

    // Only now do their flows go, since the guards may still use any of the objects.
    for (const auto& component : ended) {
        if (component)
            component->EndLifetime();
    }
    // Guests come last: one that OnDestroy or a guard has just handed back lives on unharmed.
    for (const SceneObject& guest : guests) {
        if (guest && object->isAncestorOf(guest))
            EndBelow(guest);
    }
}

void Lifecycle::End(Component& component)
{
    using enum Component::Phase;
    const auto phase = std::exchange(component.m_Phase, Destroyed);
    if (std::exchange(component.m_IsLive, false))
        RunLogged([&] { component.OnDisable(); });
    if (phase == Created || phase == Started)
        RunLogged([&] { component.OnDestroy(); });
}

} // namespace Engine
