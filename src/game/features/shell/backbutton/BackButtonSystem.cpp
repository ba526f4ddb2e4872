/*
 * Turns Escape or the Back key into a mouse click on a button in the scene. A key press waits one
 * frame, then `Target` searches the scene from the top down for a close button or, on the board,
 * the leave button. The click is a press and a release sent to the window, so the button reacts
 * through its ordinary input handling.
 */
#include "game/features/shell/backbutton/BackButtonSystem.h"

#include "engine/scene/Input.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/shell/backbutton/BackButtonConstants.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Features::BackButton {
namespace {

QPointF CentreOf(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

/// A press at its centre would reach it: nothing lies over it there, and it is shown.
bool IsReachable(QQuickItem& canvas, QQuickItem& item)
{
    if (!item.isVisible() || !item.isEnabled() || item.width() <= 0 || item.height() <= 0)
        return false;
    // The hit may be something inside the button, such as its label, so the walk goes up the
    // parents until it meets the button or runs out.
    for (QQuickItem* hit = HitTest(canvas, CentreOf(item)); hit; hit = hit->parentItem()) {
        if (hit == &item)
            return true;
    }
    return false;
}

/// The first, in the reverse of painting order, that is named so and reachable.
QQuickItem* FindReachable(QQuickItem& canvas, QQuickItem& item, const QString& name)
{
    if (!item.isVisible())
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Siblings are painted by rising `z`, and in their own order where `z` is equal, which a
    // stable sort keeps. With A, B, C at 0, 1, 0 the sorted order is A, C, B, so the search visits
    // B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = FindReachable(canvas, **child, name))
            return found;
    }
    // Checked after the children, which are painted over it. A match that is covered gives null,
    // and the search goes on to others of the same name.
    return item.objectName() == name && IsReachable(canvas, item) ? &item : nullptr;
}

void SendMouse(QQuickWindow& window, QEvent::Type type, QPointF place)
{
    // Qt wants the buttons still held after the event, so a release reports none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, place, place, window.mapToGlobal(place), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

void BackButtonSystem::Init()
{
    Input::Current().KeyPressed.Subscribe(this, &BackButtonSystem::OnKey);
}

void BackButtonSystem::OnKey(int key, int modifiers)
{
    // Combinations such as Shift+Escape are left alone.
    if ((key == Qt::Key_Escape || key == Qt::Key_Back) && modifiers == Qt::NoModifier)
        TapTarget();
}

QQuickItem* BackButtonSystem::Target() const
{
    QQuickItem& canvas = Stage::Current().Canvas();
    if (QQuickItem* close = FindReachable(canvas, canvas, BackButtonConstants::CloseButtonName))
        return close;
    // There may be no current screen, and then only a close button counts.
    const auto screen = m_Navigator.CurrentState();
    if (screen && screen->Name() == MahjongGameView::MahjongGameViewConstants::NavigationName)
        return FindReachable(canvas, canvas, BackButtonConstants::LeaveLevelButtonName);
    return nullptr;
}

Task<> BackButtonSystem::TapTarget()
{
    co_await Wait::NextFrame();
    // Looked up after the wait, so it reflects the scene as it stands now and not when the key
    // went down.
    QQuickItem* target = Target();
    QQuickWindow* window = target ? target->window() : nullptr;
    if (!window)
        co_return;
    // Worked out before the press, whose handlers may move or destroy the button; the target isn't
    // touched again after that.
    const QPointF place = CentreOf(*target);
    SendMouse(*window, QEvent::MouseButtonPress, place);
    SendMouse(*window, QEvent::MouseButtonRelease, place);
}

} // namespace Features::BackButton
