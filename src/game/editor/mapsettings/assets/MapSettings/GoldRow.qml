import QtQuick
import Wayfarer

// A layer's gold tiles.
Item {
    width: parent.width
    height: 90

    MapSettingsGoldPlatesItemView { label: label; removeButton: remove }

    Card {
        anchors { left: parent.left; right: remove.left; rightMargin: 16; top: parent.top; bottom: parent.bottom }
        Label { id: label; anchors.fill: parent; anchors.margins: 10 }
    }
    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; size: 90; icon: "Close"; tone: Theme.red }
}
