#pragma once

#include "engine/scene/Input.h"

#include <QObject>

class QMouseEvent;

namespace Engine {

/// The item's children from the lowest drawn to the highest.
QList<QQuickItem*> PaintOrder(const QQuickItem& item);

/// The topmost item under `root` that would take a press at that point of the window.
QQuickItem* HitTest(QQuickItem& root, const QPointF& windowPoint);

/// Who a press at that point of the window concerns, as Qt would deliver it from `root`. `IsQtsOwn`: an item of Qt's
/// own takes it or may (a mouse area, a text field, a text's link, a pointer handler), or watches its children's
/// presses (a list); otherwise `Item` is the topmost object with an IPointerHandler there, or none.
struct PressRoute {
    QQuickItem* Item = nullptr;
    bool IsQtsOwn = false;
};
PressRoute RouteOfPress(QQuickItem& root, const QPointF& windowPoint);

/// Turns the window's mouse events into Input's events and IPointerHandler calls. Qt decides who gets a press where an
/// item of its own is concerned, so lists and text fields work as usual; the handlers run once Qt has finished with the
/// event. Elsewhere the router delivers the press, its moves and its release itself: Qt's delivery maps the point into
/// every item of the window for each press and release, some 230,000 instructions on a board, to find what the router
/// already knows.
class PointerRouter : public QObject {
public:
    explicit PointerRouter(QQuickItem& canvas) : m_Canvas(canvas) {}

    /// Makes the item take presses exactly while it has an enabled handler.
    void Refresh(QQuickItem& item);

    void BeforeDelivery(const QMouseEvent& event);
    /// After `BeforeDelivery`: delivers the event in Qt's place and returns true where no item of Qt's own is
    /// concerned, as decided at the press; false where Qt is to deliver it.
    bool DeliverAlone(QMouseEvent& event);
    /// Whether the press under way is delivered without Qt.
    bool IsAlone() const { return m_IsAlone; }
    void AfterDelivery(const QMouseEvent& event);
    void RightClick(const QMouseEvent& event) const;

private:
    using Step = void (IPointerHandler::*)(const PointerEvent&);

    bool eventFilter(QObject* watched, QEvent* event) override;
    PointerEvent Describe(const QMouseEvent& event) const;
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    static void Tell(const SceneObject& object, Step step, const PointerEvent& event);

    QQuickItem& m_Canvas;
    SceneObject m_Pressed;
    bool m_HasLeft = false;
    bool m_IsTakenOver = false;
    bool m_IsAlone = false;
};

} // namespace Engine
