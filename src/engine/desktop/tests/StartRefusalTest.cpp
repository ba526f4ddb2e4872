/*
 * Opens the refusal window for real and presses its button. ShowStartRefusal blocks in its own
 * event loop, so the click and the fallback are timers set up beforehand, which that loop then
 * fires.
 */
#include "engine/desktop/StartRefusal.h"
#include "support/SceneTest.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

namespace Testing {
namespace {

using StartRefusalTest = SceneTest;

TEST_F(StartRefusalTest, TheWindowSaysWhyAndItsButtonClosesIt)
{
    std::string shown;
    bool wasClicked = false;
    const auto click = [&] {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* view = qobject_cast<QQuickView*>(window);
            if (!view || !view->isVisible() || !view->rootObject())
                continue;
            shown = view->rootObject()->findChild<QQuickItem*>("message")->property("text").toString().toStdString();
            const QQuickItem* ok = view->rootObject()->findChild<QQuickItem*>("ok");
            // The item's centre is turned into scene coordinates, which are the view's own, as the
            // mouse event needs them.
            const QPointF point = ok->mapToScene(ok->boundingRect().center());
            // A MouseArea reports a click only after a press and a release, so both are sent.
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, point, point, view->mapToGlobal(point), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(view, &event);
            }
            wasClicked = true;
        }
    };
    QTimer::singleShot(100, click);
    QTimer patience;
    // Closing the windows ends the loop too, so a button that doesn't work can't hang the test.
    QObject::connect(&patience, &QTimer::timeout, [] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            window->close();
    });
    patience.start(5000);

    ShowStartRefusal("The disk is full.");
    EXPECT_TRUE(wasClicked);
    EXPECT_EQ(shown, "The disk is full.");
    EXPECT_TRUE(patience.isActive()) << "closed by its button, not by the test's patience";
}

} // namespace
} // namespace Testing
