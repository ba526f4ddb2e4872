import QtQuick
import Wayfarer

// One weight of the order in which a rule prefers its choices.
Item {
    width: 200
    height: 90

    MapBotSettingsCombinationSelectItemView { label: label; removeButton: remove }

    Card {
        anchors { left: parent.left; right: remove.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
        Label { id: label; anchors.fill: parent; anchors.margins: 8 }
    }
    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; size: 80; icon: "Close"; tone: Theme.red }
}
