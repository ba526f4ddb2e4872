/*
 * Turns a press and a release into a page to rest on. StartSwipe records the position, the time
 * and the closest page; EndSwipe hands them to PageAfter, which picks the neighbouring page after
 * a quick swipe and the closest one otherwise; FocusOnObject then scrolls there and tells the
 * scroll bar. The recorded swipe exists only from an accepted press until its release or until the
 * component is disabled.
 */
#include "game/features/shell/lobby/views/ScrollRectFocus.h"

#include "engine/scene/tweens/Tweens.h"

#include <QQuickItem>

namespace Features::Lobby {

REGISTER_QML_TYPE(ScrollRectFocus)

void ScrollRectFocus::OnEnable()
{
    Input::Current().Pressed.Subscribe(this, &ScrollRectFocus::StartSwipe);
    Input::Current().Released.Subscribe(this, &ScrollRectFocus::EndSwipe);
}

void ScrollRectFocus::OnDisable()
{
    Input::Current().Pressed.Unsubscribe(this);
    Input::Current().Released.Unsubscribe(this);
    // Drops a half-made swipe, so that a release after the next enabling isn't matched with an old
    // press.
    m_Swipe.reset();
}

void ScrollRectFocus::FocusOnObject(int index)
{
    if (!HasPage(index))
        return EngineLog::Warning(Format("Invalid target object index: {0}", index));

    // Otherwise the Flickable's own motion and the tween would both drive contentX.
    QMetaObject::invokeMethod(m_ScrollRect, "cancelFlick");
    m_Snap.Kill();
    m_Snap =
        Tweens::Property(m_ScrollRect, "contentX", m_TargetObjects[index]->x(), m_SmoothTime).SetEase(Ease::OutQuad);
    m_ScrollBarAnimator->SetInteger("Page", index);
}

void ScrollRectFocus::StartSwipe(const PointerEvent& pointer)
{
    // A press on a popup or a control above the pages is not meant for them.
    if (pointer.Target && pointer.Target != m_ScrollRect && !m_ScrollRect->isAncestorOf(pointer.Target))
        return;
    m_Swipe = Swipe{pointer.X, Time::Now(), ClosestPage()};
    m_Snap.Kill();
}

Task<> ScrollRectFocus::EndSwipe(PointerEvent pointer)
{
    // Takes the swipe and clears it in one step, so a release without an accepted press does
    // nothing.
    const auto swipe = std::exchange(m_Swipe, std::nullopt);
    if (!swipe)
        co_return;
    // Chosen before the wait, so that the time and the scroll position are those of the release.
    const int page = PageAfter(*swipe, pointer.X);
    // The Flickable hears of the release after this, and starts the flick that must be stopped.
    co_await Wait::EndOfFrame();
    FocusOnObject(page);
}

int ScrollRectFocus::PageAfter(const Swipe& swipe, float endX) const
{
    const double distance = std::abs(endX - swipe.StartX);
    const double seconds = Time::Now() - swipe.StartTime;
    // Comparing products avoids a division by zero seconds. With a threshold of 500, a swipe of
    // 200 units in 0.3 seconds is fast enough, because 200 is more than 150.
    const bool isQuick = distance > m_MinSwipeDistance && seconds < m_MaxSwipeDuration
        && distance > m_PageSwitchVelocityThreshold * seconds;
    // Moving right brings in the page on the left: from page 1, a swipe to the right gives 0 and
    // one to the left gives 2. Past either end there is no such page, and the closest one is used.
    const int next = swipe.StartPage + (endX > swipe.StartX ? -1 : 1);
    return isQuick && HasPage(next) ? next : ClosestPage();
}

int ScrollRectFocus::ClosestPage() const
{
    const double scrolled = m_ScrollRect->property("contentX").toDouble();
    // Of two pages equally near, the first wins: with pages at 0 and 800, a scroll of 400 gives
    // index 0. An empty list also gives 0, which HasPage then refuses.
    const auto closest = std::ranges::min_element(
        m_TargetObjects, {}, [scrolled](const SceneObject& page) { return std::abs(page->x() - scrolled); });
    return static_cast<int>(closest - m_TargetObjects.begin());
}

} // namespace Features::Lobby
