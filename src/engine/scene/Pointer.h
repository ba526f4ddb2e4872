#pragma once

#include "engine/scene/Input.h"

#include <QObject>

class QMouseEvent;

namespace Engine {

/// The item's children from the lowest drawn to the highest.
QList<QQuickItem*> PaintOrder(const QQuickItem& item);

/// The topmost item under `root` that would take a press at that point of the window.
QQuickItem* HitTest(QQuickItem& root, const QPointF& windowPoint);

/// Turns the window's mouse events into Input's events and IPointerHandler calls. Qt decides who gets a press, so
/// lists and text fields work as usual; the handlers run once Qt has finished with the event.
class PointerRouter : public QObject {
public:
    explicit PointerRouter(QQuickItem& canvas) : m_Canvas(canvas) {}

    /// Makes the item take presses exactly while it has an enabled handler.
    void Refresh(QQuickItem& item);

    void BeforeDelivery(const QMouseEvent& event);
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
};

} // namespace Engine
