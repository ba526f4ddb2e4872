import QtQuick
import Wayfarer

// A row of a results list: the level, the error's message or "Missing", and the buttons at the right.
Item {
    readonly property alias level: level
    readonly property alias message: message
    readonly property alias download: download
    readonly property alias remove: remove

    width: parent.width
    height: 104

    Card {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 4 }
    }
    Label { id: level; objectName: "level"; x: 20; width: 100; height: parent.height; bold: true; horizontalAlignment: Text.AlignLeft }
    Label {
        id: message
        objectName: "message"
        x: 120; width: parent.width - 120 - 3 * 96 - 10; height: parent.height
        size: Theme.tinyText; color: Theme.softInk; wrap: true; horizontalAlignment: Text.AlignLeft
    }
    IconButton { id: download; objectName: "download"; x: parent.width - 2 * 96; anchors.verticalCenter: parent.verticalCenter; size: 86; icon: "Down"; tone: Theme.blue }
    IconButton { id: remove; objectName: "delete"; x: parent.width - 96; anchors.verticalCenter: parent.verticalCenter; size: 86; icon: "Close"; tone: Theme.red }
}
