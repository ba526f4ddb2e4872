#include "engine/scene/Pointer.h"

#include "engine/scene/Button.h"
#include "engine/scene/Lifecycle.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qquickitem_p.h>

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

std::vector<Ref<IPointerHandler>> EnabledHandlers(const SceneObject& object)
{
    auto handlers = object.GetAll<IPointerHandler>();
    std::erase_if(handlers, [](const Ref<IPointerHandler>& handler) {
        const auto component = handler.As<Component>();
        return component && !component->IsEnabled();
    });
    return handlers;
}

bool TakesPresses(const QQuickItem& item)
{
    if (!item.acceptedMouseButtons().testFlag(Qt::LeftButton))
        return false;
    // A text asks for presses only to follow its links, and passes on all others.
    return !item.inherits("QQuickText") || !EnabledHandlers(const_cast<QQuickItem*>(&item)).empty();
}

bool Contains(const QQuickItem& item, const QPointF& windowPoint)
{
    return item.contains(item.mapFromScene(windowPoint));
}

/// An item on a hit test's walk down the window's items, which maps a point of the window into it as `mapFromScene`
/// does, by the inverse of its transform into the window. That transform is made from its parent's, as Qt makes it,
/// once for all its children and only when one asks, where `mapFromScene` makes it anew from the window's root at every
/// item, which was half of a hit test's cost.
class WalkedItem {
public:
    WalkedItem(QQuickItem& item, const WalkedItem* parent) : m_Item(item), m_Parent(parent) {}

    QQuickItem& Item() const { return m_Item; }

    bool Contains(const QPointF& windowPoint) const { return m_Item.contains(ToWindow().inverted().map(windowPoint)); }

private:
    const QTransform& ToWindow() const
    {
        if (!m_ToWindow) {
            const QQuickItemPrivate& item = *QQuickItemPrivate::get(&m_Item);
            if (m_Parent) {
                m_ToWindow = m_Parent->ToWindow();
                item.itemToParentTransform(*m_ToWindow);
            } else {
                m_ToWindow = item.itemToWindowTransform();
            }
        }
        return *m_ToWindow;
    }

    QQuickItem& m_Item;
    const WalkedItem* m_Parent;
    mutable std::optional<QTransform> m_ToWindow;
};

QQuickItem* HitTestFrom(const WalkedItem& walked, const QPointF& windowPoint)
{
    QQuickItem& root = walked.Item();
    if (!root.isVisible() || !root.isEnabled())
        return nullptr;
    if (root.clip() && !walked.Contains(windowPoint))
        return nullptr;

    const auto children = PaintOrder(root);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = HitTestFrom(WalkedItem(**child, &walked), windowPoint))
            return hit;
    }
    // Mapping the point is the costly part, and few items take presses.
    return TakesPresses(root) && walked.Contains(windowPoint) ? &root : nullptr;
}

PressRoute RouteOfPressFrom(const WalkedItem& walked, const QPointF& windowPoint)
{
    // As Qt's delivery walks: the children from the topmost drawn, then the item, each first that takes the press.
    QQuickItem& root = walked.Item();
    QQuickItemPrivate& item = *QQuickItemPrivate::get(&root);
    if (!root.isVisible() || !root.isEnabled() || item.culled)
        return {};
    // A handler may want points outside its item.
    if (item.hasPointerHandlers())
        return {.IsQtsOwn = true};
    if (root.clip() && !walked.Contains(windowPoint))
        return {};
    const auto children = PaintOrder(root);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        PressRoute route = RouteOfPressFrom(WalkedItem(**child, &walked), windowPoint);
        // A list sees its children's presses first, to take them over as they scroll.
        route.IsQtsOwn = route.IsQtsOwn || (route.Item && root.filtersChildMouseEvents());
        if (route.IsQtsOwn || route.Item)
            return route;
    }
    if (!root.acceptedMouseButtons().testFlag(Qt::LeftButton) || !walked.Contains(windowPoint))
        return {};
    // An item takes presses through a handler of the game's exactly while it has one enabled.
    return EnabledHandlers(&root).empty() ? PressRoute{.IsQtsOwn = true} : PressRoute{.Item = &root};
}

} // namespace

Input& Input::Current()
{
    return Static<Input>();
}

QList<QQuickItem*> PaintOrder(const QQuickItem& item)
{
    // The order that Qt draws in, which it keeps sorted until a child or its z changes: sorting a copy at each item
    // that a hit test passed cost a tap some 230 allocations.
    return QQuickItemPrivate::get(&item)->paintOrderChildItems();
}

QQuickItem* HitTest(QQuickItem& root, const QPointF& windowPoint)
{
    return HitTestFrom(WalkedItem(root, nullptr), windowPoint);
}

PressRoute RouteOfPress(QQuickItem& root, const QPointF& windowPoint)
{
    return RouteOfPressFrom(WalkedItem(root, nullptr), windowPoint);
}

void PointerRouter::Refresh(QQuickItem& item)
{
    if (EnabledHandlers(&item).empty()) {
        item.setAcceptedMouseButtons(Qt::NoButton);
        item.removeEventFilter(this);
    } else {
        item.setAcceptedMouseButtons(Qt::LeftButton);
        item.installEventFilter(this);
    }
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: m_Pressed = static_cast<QQuickItem*>(watched); break;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: break;
    case QEvent::Wheel:
        if (!SceneObject(static_cast<QQuickItem*>(watched)).Get<ClickBlocker>())
            return false;
        break;
    default: return false;
    }
    event->accept();
    return true;
}

PointerEvent PointerRouter::Describe(const QMouseEvent& event) const
{
    const QPointF position = m_Canvas.mapFromScene(event.scenePosition());
    return {
        static_cast<float>(position.x()), static_cast<float>(position.y()), HitTest(m_Canvas, event.scenePosition())};
}

void PointerRouter::BeforeDelivery(const QMouseEvent& event)
{
    Input& input = Input::Current();
    if (event.type() == QEvent::MouseButtonPress) {
        // The last press may have lost its release to another window.
        m_IsTakenOver = true;
        Release(event);
        m_HasLeft = false;
        m_IsTakenOver = false;
        input.Pressed.SafeInvoke(Describe(event));
    } else if (event.type() == QEvent::MouseMove) {
        input.Moved.SafeInvoke(Describe(event));
    } else if (event.type() == QEvent::MouseButtonRelease) {
        input.Released.SafeInvoke(Describe(event));
    }
}

bool PointerRouter::DeliverAlone(QMouseEvent& event)
{
    if (event.type() != QEvent::MouseButtonPress) {
        // Its moves and its release follow the press. Qt grabs nothing for a press that it did not deliver.
        const bool isAlone = m_IsAlone;
        if (event.type() == QEvent::MouseButtonRelease)
            m_IsAlone = false;
        if (isAlone)
            event.setAccepted(static_cast<bool>(m_Pressed));
        return isAlone;
    }
    QQuickWindow& window = *m_Canvas.window();
    // Qt keeps its own state of the pointer for hovering items and for a press that it still holds: it sees them all.
    m_IsAlone = !window.mouseGrabberItem() && !QQuickItemPrivate::get(window.contentItem())->subtreeHoverEnabled;
    if (!m_IsAlone)
        return false;
    const PressRoute route = RouteOfPress(*window.contentItem(), event.scenePosition());
    m_IsAlone = !route.IsQtsOwn;
    if (!m_IsAlone)
        return false;
    m_Pressed = route.Item;
    event.setAccepted(route.Item != nullptr);
    return true;
}

void PointerRouter::RightClick(const QMouseEvent& event) const
{
    Input::Current().RightClicked.SafeInvoke(Describe(event));
}

void PointerRouter::AfterDelivery(const QMouseEvent& event)
{
    if (!m_Pressed)
        return;
    if (event.type() == QEvent::MouseButtonPress)
        Tell(m_Pressed, &IPointerHandler::OnPointerDown, Describe(event));
    else if (event.type() == QEvent::MouseMove)
        Move(event);
    else if (event.type() == QEvent::MouseButtonRelease)
        Release(event);
}

void PointerRouter::Move(const QMouseEvent& event)
{
    // Qt lets go of what it holds once it hides, is disabled or leaves the window; the router does as much for a press
    // of its own.
    const QQuickItem& pressed = *m_Pressed.Item();
    if (m_IsAlone ? !pressed.isVisible() || !pressed.isEnabled() || !pressed.window()
                  : m_Canvas.window()->mouseGrabberItem() != &pressed)
        m_IsTakenOver = true;
    if (m_HasLeft || (!m_IsTakenOver && Contains(pressed, event.scenePosition())))
        return;
    m_HasLeft = true;
    Tell(m_Pressed, &IPointerHandler::OnPointerExit, Describe(event));
}

void PointerRouter::Release(const QMouseEvent& event)
{
    const SceneObject pressed = std::exchange(m_Pressed, {});
    if (!pressed)
        return;

    // A blocker that came up during the press ends it too.
    const PointerEvent pointer = Describe(event);
    const bool isClick = !m_IsTakenOver && pointer.Target == pressed;
    if (!isClick && !m_HasLeft)
        Tell(pressed, &IPointerHandler::OnPointerExit, pointer);
    Tell(pressed, &IPointerHandler::OnPointerUp, pointer);
    if (isClick)
        Tell(pressed, &IPointerHandler::OnPointerClick, pointer);
}

void PointerRouter::Tell(const SceneObject& object, Step step, const PointerEvent& event)
{
    if (object.IsDestroyed())
        return;
    for (const auto& handler : EnabledHandlers(object))
        RunLogged([&] { ((*handler).*step)(event); });
}

} // namespace Engine
