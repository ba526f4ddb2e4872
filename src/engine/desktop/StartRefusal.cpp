/*
 * Shows one message in a small QML window and blocks until the player is done with it. The QML
 * text is compiled from memory, its root is made with the message already set, and a view takes
 * that root as its content. A local event loop then runs until the root's done signal or the
 * closing of the window ends it. It needs a Qt application object, but not a running main loop.
 */
#include "engine/desktop/StartRefusal.h"

#include "engine/core/Log.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace Engine {
namespace {

/// Plain QtQuick only: the game's own controls need its resources, which a refused start may never have read.
constexpr char Dialog[] = R"(
import QtQuick

Rectangle {
    id: root
    property string message
    signal done()

    width: 560
    height: column.implicitHeight + 64
    color: "#fbf3e4"
    focus: true
    Keys.onReturnPressed: root.done()
    Keys.onEnterPressed: root.done()
    Keys.onEscapePressed: root.done()

    Column {
        id: column
        x: 32
        y: 32
        width: parent.width - 64
        spacing: 24

        Text {
            width: parent.width
            text: "Wayfarer can't start"
            color: "#5a3a1e"
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "message"
            width: parent.width
            text: root.message
            color: "#3d2b1f"
            font.pixelSize: 17
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }
        Rectangle {
            objectName: "ok"
            anchors.right: parent.right
            width: 140
            height: 52
            radius: 26
            color: area.pressed ? "#c9731f" : "#e88b2e"

            Text {
                anchors.centerIn: parent
                text: "OK"
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: root.done()
            }
        }
    }
}
)";

} // namespace

void ShowStartRefusal(const std::string& message)
{
    // The order of these declarations matters: the view is destroyed before the component, and
    // both before the engine they use.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The URL only names the text, for error messages and relative paths; nothing is loaded from
    // it.
    component.setData(Dialog, QUrl("qrc:/StartRefusal.qml"));
    QQuickView view(&engine, nullptr);
    auto* root = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"message", QString::fromStdString(message)}}));
    // Null when the QML didn't compile or its root is no item. The reason then goes to the log and
    // the caller carries on without a window.
    if (!root) {
        EngineLog::Warning("The window that says why the game can't start could not be made: "
            + component.errorString().toStdString());
        return;
    }
    view.setContent(QUrl(), &component, root);
    view.setTitle("Wayfarer");
    // The window follows the root, whose height follows the wrapped text, so a longer message
    // makes a taller window.
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setFlag(Qt::Dialog);

    QEventLoop loop;
    // The done signal is declared in QML and has no C++ member to point to, so it is connected by
    // its name.
    QObject::connect(root, SIGNAL(done()), &loop, SLOT(quit()));
    QObject::connect(&view, SIGNAL(closing(QQuickCloseEvent*)), &loop, SLOT(quit()));
    view.show();
    view.requestActivate();
    loop.exec();
}

} // namespace Engine
