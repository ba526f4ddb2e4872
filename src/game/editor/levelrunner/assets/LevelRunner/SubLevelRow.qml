import QtQuick
import Wayfarer

// A sub-level of the run being composed: a tap selects it, the pencil sets its attempts, the cross removes it.
Item {
    width: parent.width
    height: 90

    LevelRunnerMapItemView {
        mapName: map; settings: settings; attemptsCount: attempts
        selectableGraphic: selected; selectButton: select; removeButton: remove; attemptsButton: setAttempts
    }

    Pressable {
        id: select
        objectName: "select"
        anchors { left: parent.left; right: setAttempts.left; rightMargin: 10; top: parent.top; bottom: parent.bottom }
        Card { anchors.fill: parent }
        Card { id: selected; objectName: "selected"; anchors.fill: parent; visible: false; tone: Theme.gold }
        Row {
            anchors.fill: parent
            anchors.leftMargin: 24
            Label { id: map; objectName: "map"; width: parent.width * 0.45; height: parent.height; horizontalAlignment: Text.AlignLeft; bold: true }
            Column {
                y: 4
                width: parent.width * 0.3
                Label { width: parent.width; height: 30; text: Texts.editorSettings; size: Theme.tinyText; color: Theme.softInk }
                Label { id: settings; objectName: "settings"; width: parent.width; height: 50; color: Theme.softInk }
            }
            Column {
                y: 4
                width: parent.width * 0.2
                Label { width: parent.width; height: 30; text: Texts.editorAttempts; size: Theme.tinyText; color: Theme.softInk }
                Label { id: attempts; objectName: "attempts"; width: parent.width; height: 50; color: Theme.softInk }
            }
        }
    }
    IconButton { id: setAttempts; objectName: "setAttempts"; anchors.right: remove.left; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Pencil"; tone: Theme.blue }
    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Close"; tone: Theme.red }
}
