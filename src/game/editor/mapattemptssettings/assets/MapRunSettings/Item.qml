import QtQuick
import Wayfarer

// A difficulty table's name, with the cross that takes it out of its list.
Item {
    objectName: "item"
    width: parent.width
    height: 96

    MapAttemptsSettingsItemView { nameText: name; removeButton: remove }

    Card {
        anchors { left: parent.left; right: remove.left; rightMargin: 10; top: parent.top; bottom: parent.bottom }
        Label { id: name; objectName: "name"; anchors.fill: parent; anchors.leftMargin: 24; horizontalAlignment: Text.AlignLeft }
    }
    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 86; icon: "Close"; tone: Theme.red }
}
