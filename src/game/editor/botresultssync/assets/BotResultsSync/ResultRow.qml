import QtQuick
import Wayfarer

// A row of a results list: the level, the error's message or "Missing", and the buttons at the right.
Item {
    readonly property alias level: level
    readonly property alias message: message
    readonly property alias download: download
    readonly property alias remove: remove

    width: parent.width
    height: level.visible && message.visible ? 232 : 104

    Card {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 4 }
    }
    Label { id: level; objectName: "level"; x: 24; width: 140; height: 100; bold: true; horizontalAlignment: Text.AlignLeft }
    // An error's message under the level and its buttons, in up to three lines; a gap's "Missing" alone.
    Label {
        id: message
        objectName: "message"
        x: 24; y: level.visible ? 98 : 0
        width: parent.width - 48; height: level.visible ? 120 : 100
        size: Theme.tinyText; color: level.visible ? Theme.bad : Theme.softInk; wrap: true
        horizontalAlignment: level.visible ? Text.AlignLeft : Text.AlignHCenter
    }
    IconButton { id: download; objectName: "download"; x: parent.width - 2 * 96; y: 8; size: 86; icon: "Down"; tone: Theme.blue }
    IconButton { id: remove; objectName: "delete"; x: parent.width - 96; y: 8; size: 86; icon: "Close"; tone: Theme.red }
}
